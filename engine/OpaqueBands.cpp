#include "engine/OpaqueBands.h"

#include <algorithm>
#include <cstring>

namespace px {

namespace {
// A band's opaque middle must save at least this many blended pixels to pay for the two more
// copies it costs.
constexpr long kCopyCost = 800;
constexpr int kMostBands = 8;
// Below this many pixels a picture is drawn whole; above, finding the bands costs too much.
constexpr long kFewestPixels = 2048;
constexpr int kLongestSide = 320;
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
    // The part of rows [top, bottom) between columns [from, to) that shows at all: blending
    // a fully see-through pixel leaves what lies beneath, so the rest is not drawn.
    auto shown = [&](int top, int bottom, int from, int to) {
        int l = to, r = from;
        for (int y = top; y < bottom; ++y) {
            l = std::min(l, std::max(from, first[static_cast<std::size_t>(y)]));
            r = std::max(r, std::min(to, last[static_cast<std::size_t>(y)]));
        }
        if (r > l) cut.rest.push_back({l, top, r - l, bottom - top});
    };
    // The best choice of at most kMostBands bands of whole rows: saved[k][j] is the most saved
    // by k bands within rows [0, j), from[k][j] where the last of them starts (-1: row j - 1
    // is in none).
    const auto rows = static_cast<std::size_t>(height);
    std::vector<std::vector<long>> saved(kMostBands + 1, std::vector<long>(rows + 1, 0));
    std::vector<std::vector<int>> from(kMostBands + 1, std::vector<int>(rows + 1, -1));
    for (int k = 1; k <= kMostBands; ++k) {
        for (int j = 1; j <= height; ++j) {
            long best = saved[k][j - 1];
            int start = -1;
            int l = 0, r = width;
            for (int i = j - 1; i >= 0; --i) {
                l = std::max(l, left[static_cast<std::size_t>(i)]);
                r = std::min(r, right[static_cast<std::size_t>(i)]);
                if (r <= l) break;
                const long gain = saved[k - 1][static_cast<std::size_t>(i)] +
                                  static_cast<long>(r - l) * (j - i) - kCopyCost;
                if (gain > best) {
                    best = gain;
                    start = i;
                }
            }
            saved[k][static_cast<std::size_t>(j)] = best;
            from[k][static_cast<std::size_t>(j)] = start;
        }
    }
    if (saved[kMostBands][rows] <= 0) return cut;
    // Walks the choice back, bottom first, and lists the rectangles.
    int k = kMostBands;
    int plainEnd = height;  // rows [j, plainEnd) belong to no band
    for (int j = height; j > 0;) {
        const int start = from[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
        if (start < 0) {
            --j;
            continue;
        }
        if (plainEnd > j) shown(j, plainEnd, 0, width);
        int l = 0, r = width;
        for (int i = start; i < j; ++i) {
            l = std::max(l, left[static_cast<std::size_t>(i)]);
            r = std::min(r, right[static_cast<std::size_t>(i)]);
        }
        cut.opaque.push_back({l, start, r - l, j - start});
        shown(start, j, 0, l);
        shown(start, j, r, width);
        plainEnd = start;
        j = start;
        --k;
    }
    if (plainEnd > 0) shown(0, plainEnd, 0, width);
    return cut;
}

}  // namespace px
