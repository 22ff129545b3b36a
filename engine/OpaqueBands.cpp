#include "engine/OpaqueBands.h"

#include <algorithm>
#include <cstring>

namespace px {

namespace {
// A band's opaque middle must save at least this many blended pixels to pay for the two more
// copies it costs.
constexpr long kCopyCost = 800;
constexpr std::size_t kMostBands = 8;
constexpr int kMostBlocks = 48;
// Below this many pixels a picture is drawn whole; above, finding the bands costs too much.
constexpr long kFewestPixels = 2048;
constexpr int kLongestSide = 640;
}  // namespace

OpaqueBands OpaqueBands::find(const void* pixels, int width, int height, int pitch,
                              std::uint32_t alphaMask) {
    OpaqueBands cut;
    if (!pixels || alphaMask == 0 || width <= 0 || height <= 0 ||
        static_cast<long>(width) * height < kFewestPixels || width > kLongestSide ||
        height > kLongestSide)
        return cut;
    // Each row's longest run of opaque pixels, and where its see-through margins end.
    std::vector<int> left(static_cast<std::size_t>(height)), right(left.size());
    std::vector<int> first(left.size()), last(left.size());
    const auto* bytes = static_cast<const unsigned char*>(pixels);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bytes + static_cast<std::ptrdiff_t>(y) * pitch;
        int bestL = 0, bestR = 0, shownL = width, shownR = 0;
        for (int x = 0; x < width;) {
            std::uint32_t p;
            std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            if ((p & alphaMask) != 0) {
                shownL = std::min(shownL, x);
                shownR = x + 1;
            }
            if ((p & alphaMask) != alphaMask) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width) {
                std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
                if ((p & alphaMask) != alphaMask) break;
                ++x;
            }
            shownR = x;
            if (x - start > bestR - bestL) {
                bestL = start;
                bestR = x;
            }
        }
        left[static_cast<std::size_t>(y)] = bestL;
        right[static_cast<std::size_t>(y)] = bestR;
        first[static_cast<std::size_t>(y)] = shownL;
        last[static_cast<std::size_t>(y)] = shownR;
    }
    // What of rows [top, bottom) between columns [from, to) shows at all: blending
    // a fully see-through pixel leaves what lies beneath, so the rest is not drawn.
    auto shown = [&](int top, int bottom, int from, int to) {
        int l = to, r = from;
        for (int y = top; y < bottom; ++y) {
            l = std::min(l, std::max(from, first[static_cast<std::size_t>(y)]));
            r = std::max(r, std::min(to, last[static_cast<std::size_t>(y)]));
        }
        if (r > l) cut.rest.push_back({l, top, r - l, bottom - top});
    };
    // Bands start and end on the edges of blocks of rows, so the choice below costs the same
    // whatever the picture's height: a block ends where the rows' opaque run changes, once it
    // is a few rows high. A block's opaque run is what all its rows share.
    const int step = (height + kMostBlocks - 1) / kMostBlocks;
    std::vector<int> edge, blockL, blockR;
    for (int top = 0; top < height;) {
        int bottom = top + 1;
        while (bottom < height &&
               (bottom - top < step ||
                (left[static_cast<std::size_t>(bottom)] == left[static_cast<std::size_t>(top)] &&
                 right[static_cast<std::size_t>(bottom)] == right[static_cast<std::size_t>(top)])))
            ++bottom;
        int l = 0, r = width;
        for (int y = top; y < bottom; ++y) {
            l = std::max(l, left[static_cast<std::size_t>(y)]);
            r = std::min(r, right[static_cast<std::size_t>(y)]);
        }
        edge.push_back(top);
        blockL.push_back(l);
        blockR.push_back(r);
        top = bottom;
    }
    edge.push_back(height);
    const std::size_t blocks = blockL.size();
    // The best choice of at most kMostBands bands of whole blocks: saved[k][j] is the most saved
    // by k bands within blocks [0, j), from[k][j] where the last of them starts (-1: block
    // j - 1 is in none).
    std::vector<std::vector<long>> saved(kMostBands + 1, std::vector<long>(blocks + 1, 0));
    std::vector<std::vector<int>> from(kMostBands + 1, std::vector<int>(blocks + 1, -1));
    for (std::size_t k = 1; k <= kMostBands; ++k) {
        for (std::size_t j = 1; j <= blocks; ++j) {
            long best = saved[k][j - 1];
            int start = -1;
            int l = 0, r = width;
            for (std::size_t i = j; i-- > 0;) {
                l = std::max(l, blockL[i]);
                r = std::min(r, blockR[i]);
                if (r <= l) break;
                const long gain =
                    saved[k - 1][i] + static_cast<long>(r - l) * (edge[j] - edge[i]) - kCopyCost;
                if (gain > best) {
                    best = gain;
                    start = static_cast<int>(i);
                }
            }
            saved[k][j] = best;
            from[k][j] = start;
        }
    }
    if (saved[kMostBands][blocks] <= 0) return cut;
    // Walks the choice back, bottom first, and lists the rectangles.
    std::size_t k = kMostBands;
    int plainEnd = height;  // rows [edge[j], plainEnd) belong to no band
    for (std::size_t j = blocks; j > 0;) {
        const int start = from[k][j];
        if (start < 0) {
            --j;
            continue;
        }
        const auto opening = static_cast<std::size_t>(start);
        const int top = edge[opening], bottom = edge[j];
        if (plainEnd > bottom) shown(bottom, plainEnd, 0, width);
        int l = 0, r = width;
        for (std::size_t i = opening; i < j; ++i) {
            l = std::max(l, blockL[i]);
            r = std::min(r, blockR[i]);
        }
        cut.opaque.push_back({l, top, r - l, bottom - top});
        shown(top, bottom, 0, l);
        shown(top, bottom, r, width);
        plainEnd = top;
        j = opening;
        --k;
    }
    if (plainEnd > 0) shown(0, plainEnd, 0, width);
    return cut;
}

}  // namespace px
