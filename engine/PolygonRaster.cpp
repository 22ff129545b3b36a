#include "engine/PolygonRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace px {

namespace {

using ColumnRun = std::pair<int, int>;     // first and last column, both included
using RowRuns = std::array<ColumnRun, 2>;  // edges going down, edges going up

// Rows filled together: the coverage of one band is kept at a time, so a polygon the size of
// the screen needs little memory.
constexpr int kBandRows = 32;
// Polygons at most this many columns wide are summed across every column.
constexpr int kNarrowColumns = 24;

// Cuts a convex polygon to the half plane where inside(p) holds; edge(a, b) is where the edge
// from a to b crosses its border.
template <class Inside, class Cross>
std::vector<Point> clipped(const std::vector<Point>& in, Inside inside, Cross cross) {
    std::vector<Point> out;
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = in[i];
        const Point& b = in[(i + 1) % n];
        const bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) out.push_back(cross(a, b));
    }
    return out;
}

bool insideBox(const std::vector<Point>& pts, double l, double t, double r, double b) {
    return std::all_of(pts.begin(), pts.end(),
                       [&](Point p) { return p.x >= l && p.x <= r && p.y >= t && p.y <= b; });
}

std::vector<Point> clipToBox(std::vector<Point> pts, double l, double t, double r, double b) {
    auto atX = [](Point a, Point c, double x) {
        return Point{x, a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x)};
    };
    auto atY = [](Point a, Point c, double y) {
        return Point{a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y), y};
    };
    pts = clipped(
        pts, [l](Point p) { return p.x >= l; }, [&](Point a, Point c) { return atX(a, c, l); });
    pts = clipped(
        pts, [r](Point p) { return p.x <= r; }, [&](Point a, Point c) { return atX(a, c, r); });
    pts = clipped(
        pts, [t](Point p) { return p.y >= t; }, [&](Point a, Point c) { return atY(a, c, t); });
    pts = clipped(
        pts, [b](Point p) { return p.y <= b; }, [&](Point a, Point c) { return atY(a, c, b); });
    return pts;
}

// Adds the signed area an edge covers to the right of it, pixel by pixel, into one band of
// rows; summed along a row, the areas give each pixel's coverage (the edge-area method of font
// rasterisers). x is relative to the band's left column and never negative. The columns the
// edge touches in each row widen that row's run for edges going its way (down or up), when the
// runs are kept.
template <bool kKeepRuns>
void addEdge(float* band, int stride, int bandTop, int bandRows, Point p0, Point p1,
             RowRuns* runs) {
    if (p0.y == p1.y) return;
    double dir = 1;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1;
    }
    const double top = std::max(p0.y, static_cast<double>(bandTop));
    const double bottom = std::min(p1.y, static_cast<double>(bandTop + bandRows));
    if (top >= bottom) return;
    const double dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    double x = p0.x + (top - p0.y) * dxdy;
    const int firstRow = static_cast<int>(std::floor(top));
    const int endRow = static_cast<int>(std::ceil(bottom));
    for (int y = firstRow; y < endRow; ++y) {
        const double dy = std::min(y + 1.0, bottom) - std::max(static_cast<double>(y), top);
        const double xnext = x + dxdy * dy;
        const double d = dy * dir;
        const double x0 = std::max(0.0, std::min(x, xnext));
        const double x1 = std::max(0.0, std::max(x, xnext));
        // Both are never negative, so truncating gives the floor (std::floor is a library call
        // on the baseline instruction set, and this is the innermost loop of every edge).
        const int x0i = static_cast<int>(x0);
        const double x0floor = x0i;
        const int x1t = static_cast<int>(x1);
        const int x1i = x1t + (x1t < x1 ? 1 : 0);
        const double x1ceil = x1i;
        float* row = band + static_cast<std::ptrdiff_t>(y - bandTop) * stride;
        if constexpr (kKeepRuns) {
            ColumnRun& run = runs[y - bandTop][dir > 0 ? 0 : 1];
            run.first = std::min(run.first, x0i);
            run.second = std::max(run.second, std::max(x1i, x0i + 1));
        }
        if (x1i <= x0i + 1) {
            const double xmf = 0.5 * (x + xnext) - x0floor;
            row[x0i] += static_cast<float>(d - d * xmf);
            row[x0i + 1] += static_cast<float>(d * xmf);
        } else {
            const double s = 1 / (x1 - x0);
            const double x0f = x0 - x0floor;
            const double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
            const double x1f = x1 - x1ceil + 1;
            const double am = 0.5 * s * x1f * x1f;
            row[x0i] += static_cast<float>(d * a0);
            if (x1i == x0i + 2) {
                row[x0i + 1] += static_cast<float>(d * (1 - a0 - am));
            } else {
                const double a1 = s * (1.5 - x0f);
                row[x0i + 1] += static_cast<float>(d * (a1 - a0));
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += static_cast<float>(d * s);
                const double a2 = a1 + (x1i - x0i - 3) * s;
                row[x1i - 1] += static_cast<float>(d * (1 - a2 - am));
            }
            row[x1i] += static_cast<float>(d * am);
        }
        x = xnext;
    }
}

std::uint32_t channel(std::uint32_t p, int shift) {
    return (p >> shift) & 0xFF;
}

// std::lround of a value that is never negative, without the library call: the truncated
// value and the fraction left over (exact) give the same rounding, halves away from zero.
long roundHalfUp(double v) {
    if (!(v >= 0)) return std::lround(v);
    const auto whole = static_cast<long>(v);
    return whole + (v - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

// For each alpha, each premultiplied channel's straight value: min(255, round(c * 255 / a)),
// looked up instead of divided (a division per channel was most of a picture's conversion).
using StraightTable = std::array<std::array<std::uint8_t, 256>, 256>;
const StraightTable& straightTable() {
    static const StraightTable table = [] {
        StraightTable t{};
        for (std::uint32_t a = 1; a < 256; ++a)
            for (std::uint32_t c = 0; c < 256; ++c)
                t[a][c] =
                    static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
        return t;
    }();
    return table;
}

// An opaque colour laid over premultiplied pixels at a cover of 1 to 254 in 255: source over
// destination, each channel (src * by + dst * (255 - by) + 127) / 255.
class SourceColour {
public:
#if defined(__SSE2__)
    explicit SourceColour(Color c) : channels_(_mm_setr_epi16(c.b, c.g, c.r, 255, 0, 0, 0, 0)) {}
#else
    explicit SourceColour(Color c) : c_(c) {}
#endif
    std::uint32_t over(std::uint32_t d, std::uint32_t by) const {
#if defined(__SSE2__)
        // The four channels side by side; v / 255 is (v + 1 + (v >> 8)) >> 8 for every sum
        // below 65535, and these stay below 255 * 255 + 128.
        const __m128i zero = _mm_setzero_si128();
        const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), zero);
        const __m128i sum = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(channels_, _mm_set1_epi16(static_cast<short>(by))),
                          _mm_mullo_epi16(under, _mm_set1_epi16(static_cast<short>(255 - by)))),
            _mm_set1_epi16(127));
        const __m128i divided = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(sum, _mm_set1_epi16(1)), _mm_srli_epi16(sum, 8)), 8);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(divided, zero)));
#else
        const std::uint32_t keep = 255 - by;
        // Unsigned: the sums are never negative, and dividing them needs no sign fix.
        auto blend = [by, keep, d](std::uint32_t src, int shift) {
            return (src * by + channel(d, shift) * keep + 127) / 255;
        };
        return blend(255, 24) << 24 | blend(c_.r, 16) << 16 | blend(c_.g, 8) << 8 | blend(c_.b, 0);
#endif
    }

private:
#if defined(__SSE2__)
    __m128i channels_;
#else
    Color c_;
#endif
};

#if defined(__SSE2__)
// Four premultiplied pixels as straight colours, as the table gives them: each channel
// min(255, (c * 255 + a / 2) / a). The quotient is taken in floats, exactly: the dividend stays
// below 2^24, and a quotient short of a whole number falls short by at least 1/254, far more
// than a float's rounding near 256.
__m128i straightFour(__m128i four) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i byteMask = _mm_set1_epi32(0xFF);
    const __m128i most = _mm_set1_epi32(255);
    const __m128i alpha = _mm_srli_epi32(four, 24);
    const __m128 divisor = _mm_cvtepi32_ps(alpha);
    const __m128i half = _mm_srli_epi32(alpha, 1);
    auto straight = [&](int shift) {
        const __m128i c = _mm_and_si128(_mm_srli_epi32(four, shift), byteMask);
        const __m128i dividend = _mm_add_epi32(_mm_sub_epi32(_mm_slli_epi32(c, 8), c), half);
        const __m128i q = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(dividend), divisor));
        const __m128i over = _mm_cmpgt_epi32(q, most);
        return _mm_slli_epi32(_mm_or_si128(_mm_andnot_si128(over, q), _mm_and_si128(over, most)),
                              shift);
    };
    const __m128i made =
        _mm_or_si128(_mm_slli_epi32(alpha, 24),
                     _mm_or_si128(straight(16), _mm_or_si128(straight(8), straight(0))));
    // Opaque pixels are straight already; clear ones (divided by nothing above) become 0.
    const __m128i opaque = _mm_cmpeq_epi32(alpha, most);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i kept = _mm_or_si128(_mm_and_si128(opaque, four), _mm_andnot_si128(opaque, made));
    return _mm_andnot_si128(clear, kept);
}
#endif

// A row's two runs in order, as one where they overlap or meet.
int orderRuns(RowRuns& runs) {
    if (runs[0].first > runs[0].second) {
        runs[0] = runs[1];
        return runs[0].first > runs[0].second ? 0 : 1;
    }
    if (runs[1].first > runs[1].second) return 1;
    if (runs[1].first < runs[0].first) std::swap(runs[0], runs[1]);
    if (runs[1].first > runs[0].second + 1) return 2;
    runs[0].second = std::max(runs[0].second, runs[1].second);
    return 1;
}

}  // namespace

PolygonRaster::PolygonRaster(int width, int height)
    : w_(std::max(0, width)),
      h_(std::max(0, height)),
      premultiplied_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0) {}

void PolygonRaster::fill(const std::vector<Point>& points, Color top, Color bottom, double topY,
                         double bottomY) {
    if (points.size() < 3 || w_ == 0 || h_ == 0) return;
    // Outside the picture nothing is drawn; a pixel's margin keeps the cut edges out of view.
    std::vector<Point> cut;
    const bool whole = insideBox(points, -1, -1, w_ + 1.0, h_ + 1.0);
    if (!whole) cut = clipToBox(points, -1, -1, w_ + 1.0, h_ + 1.0);
    const std::vector<Point>& pts = whole ? points : cut;
    if (pts.size() < 3) return;
    double minX = pts[0].x, maxX = minX, minY = pts[0].y, maxY = minY;
    for (const Point& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int left = static_cast<int>(std::floor(minX));
    const int right = static_cast<int>(std::ceil(maxX));
    const int stride = right - left + 2;
    const int firstRow = std::max(0, static_cast<int>(std::floor(minY)));
    const int endRow = std::min(h_, static_cast<int>(std::ceil(maxY)));
    std::vector<Point>& local = local_;
    local.resize(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) local[i] = {pts[i].x - left, pts[i].y};
    const bool gradient = top != bottom && bottomY > topY;
    if (runs_.size() < static_cast<std::size_t>(kBandRows)) runs_.resize(kBandRows);
    constexpr ColumnRun kNoRun{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int bandTop = firstRow; bandTop < endRow; bandTop += kBandRows) {
        const int rows = std::min(kBandRows, endRow - bandTop);
        // The band's coverage is all zeros between fills: each cell an edge adds to is put
        // back to zero once summed, so only what the polygon touched is ever cleared.
        const auto cells = static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows);
        if (cover_.size() < cells) cover_.resize(cells, 0.0f);
        for (int r = 0; r < rows; ++r) runs_[static_cast<std::size_t>(r)] = {kNoRun, kNoRun};
        // A narrow polygon (a piece of an outline) is summed across its whole width: keeping
        // runs of touched columns costs more than they save there (untouched columns add
        // nothing to the sum, so each gets the coverage before it, as a gap between runs does).
        const bool narrow = stride <= kNarrowColumns;
        for (std::size_t i = 0; i < local.size(); ++i) {
            const Point& a = local[i];
            const Point& b = local[(i + 1) % local.size()];
            if (narrow)
                addEdge<false>(cover_.data(), stride, bandTop, rows, a, b, nullptr);
            else
                addEdge<true>(cover_.data(), stride, bandTop, rows, a, b, runs_.data());
        }
        for (int r = 0; r < rows; ++r) {
            const int y = bandTop + r;
            Color c = top;
            if (gradient) {
                const double k = std::clamp((y + 0.5 - topY) / (bottomY - topY), 0.0, 1.0);
                auto mix = [k](std::uint8_t a, std::uint8_t b) {
                    return static_cast<std::uint8_t>(roundHalfUp(a + (b - a) * k));
                };
                c = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                     mix(top.a, bottom.a)};
            }
            float* row = cover_.data() + static_cast<std::ptrdiff_t>(r) * stride;
            RowRuns& runs = runs_[static_cast<std::size_t>(r)];
            // A narrow polygon's row is one run across its whole width.
            if (narrow) runs[0] = {0, stride - 1};
            const int runCount = narrow ? 1 : orderRuns(runs);
            if (c.a == 0) {
                for (int k = 0; k < runCount; ++k) {
                    const ColumnRun& run = runs[static_cast<std::size_t>(k)];
                    std::fill(row + run.first, row + std::min(run.second + 1, stride), 0.0f);
                }
                continue;
            }
            std::uint32_t* out = premultiplied_.data() + static_cast<std::ptrdiff_t>(y) * w_;
            const std::uint32_t opaque = 0xFF000000u | std::uint32_t{c.r} << 16 |
                                         std::uint32_t{c.g} << 8 | std::uint32_t{c.b};
            // Source over destination, both with premultiplied colours, in whole steps of
            // 1/255 (no library calls in the innermost loops).
            const SourceColour source(c);
            auto put = [&out, &c, opaque, &source](int x, float sum) {
                const float coverage = std::min(1.0f, std::abs(sum));
                if (coverage < 1.0f / 512) return;
                const int a8 = static_cast<int>(static_cast<float>(c.a) * coverage + 0.5f);
                if (a8 == 0) return;
                if (a8 == 255) {
                    // Wholly covered by an opaque colour: the blend below gives the colour.
                    out[x] = opaque;
                    return;
                }
                out[x] = source.over(out[x], static_cast<std::uint32_t>(a8));
            };
            // Between two touched runs no edge added anything, so every pixel there has the
            // coverage the run before it ended with.
            float sum = 0;
            auto fillGap = [&](int from, int to) {
                from = std::max(from, -left);
                to = std::min(to, w_ - left);
                if (from >= to) return;
                const float coverage = std::min(1.0f, std::abs(sum));
                if (coverage < 1.0f / 512) return;
                if (static_cast<int>(static_cast<float>(c.a) * coverage + 0.5f) == 255) {
                    std::fill(out + left + from, out + left + to, opaque);
                    return;
                }
                // Under an even see-through fill, neighbours that held the same colour get the
                // same blend (a fill over nothing, or over one row of a gradient).
                std::uint32_t* first = out + left + from;
                std::uint32_t* end = out + left + to;
                while (first != end) {
                    const std::uint32_t was = *first;
                    put(static_cast<int>(first - out), sum);
                    const std::uint32_t now = *first;
                    ++first;
#if defined(__SSE2__)
                    // Four at a time while all four held the colour (the inside of a ring).
                    const __m128i held = _mm_set1_epi32(static_cast<int>(was));
                    const __m128i blended = _mm_set1_epi32(static_cast<int>(now));
                    while (end - first >= 4) {
                        auto* four = reinterpret_cast<__m128i*>(first);
                        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(four), held)) !=
                            0xFFFF)
                            break;
                        _mm_storeu_si128(four, blended);
                        first += 4;
                    }
#endif
                    for (; first != end && *first == was; ++first) *first = now;
                }
            };
            // Sums columns [from, to) into the running coverage, clearing them, and lays it on
            // each one on the picture (columns off the picture still add to the sum).
            auto sumColumns = [&](int from, int to) {
                const int shownFrom = std::max(from, -left), shownEnd = std::min(to, w_ - left);
                int i = from;
                for (; i < std::min(shownFrom, to); ++i) {
                    sum += row[i];
                    row[i] = 0;
                }
                for (; i < shownEnd; ++i) {
                    sum += row[i];
                    row[i] = 0;
                    put(left + i, sum);
                }
                for (; i < to; ++i) {
                    sum += row[i];
                    row[i] = 0;
                }
            };
            int next = 0;  // first column not yet summed
            for (int k = 0; k < runCount; ++k) {
                const ColumnRun& run = runs[static_cast<std::size_t>(k)];
                fillGap(next, std::min(run.first, stride));
                const int runEnd = std::min(run.second + 1, stride);
                sumColumns(std::max(next, run.first), runEnd);
                next = std::max(next, runEnd);
            }
            fillGap(next, stride);
        }
    }
}

void PolygonRaster::straighten(const std::uint32_t* from, std::uint32_t* to, std::size_t n) {
    const StraightTable& straight = straightTable();
    // Runs of one colour (a see-through fill over nothing) are common: each is worked out once.
    std::uint32_t lastIn = 0, lastOut = 0;
    auto one = [&](std::size_t i) {
        const std::uint32_t p = from[i];
        const std::uint32_t a = p >> 24;
        // Clear pixels become 0; opaque colours are straight already.
        if (a - 1 >= 254) {
            to[i] = a == 0 ? 0 : p;
            return;
        }
        if (p != lastIn) {
            const std::uint8_t* row = straight[a].data();
            lastIn = p;
            lastOut = a << 24 | std::uint32_t{row[channel(p, 16)]} << 16 |
                      std::uint32_t{row[channel(p, 8)]} << 8 | row[channel(p, 0)];
        }
        to[i] = lastOut;
    };
    std::size_t i = 0;
#if defined(__SSE2__)
    // Most of a picture is opaque or clear: four such pixels at a time are copied or cleared;
    // four of any other kind are divided out side by side.
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i alpha = _mm_and_si128(four, alphaBits);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const __m128i plain = _mm_or_si128(_mm_cmpeq_epi32(alpha, alphaBits), clear);
        if (_mm_movemask_epi8(plain) == 0xFFFF) {
            // Opaque pixels stay as they are; clear ones become 0.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_andnot_si128(clear, four));
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), straightFour(four));
    }
#endif
    for (; i < n; ++i) one(i);
}

std::vector<std::uint32_t> PolygonRaster::takePixels() {
    // Converted where it lies: a picture is made for each new size of a shape, so a second
    // buffer per picture would be a second allocation per frame of an animation.
    straighten(premultiplied_.data(), premultiplied_.data(), premultiplied_.size());
    std::vector<std::uint32_t> out = std::move(premultiplied_);
    premultiplied_.clear();
    w_ = h_ = 0;
    return out;
}

void PolygonRaster::writePixels(void* out, int pitch) {
    auto* bytes = static_cast<unsigned char*>(out);
    const auto width = static_cast<std::size_t>(w_);
    for (int y = 0; y < h_; ++y)
        straighten(premultiplied_.data() + static_cast<std::size_t>(y) * width,
                   reinterpret_cast<std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * pitch),
                   width);
    premultiplied_.clear();
    w_ = h_ = 0;
}

}  // namespace px
