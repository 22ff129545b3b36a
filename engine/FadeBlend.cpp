#include "engine/FadeBlend.h"

#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PX_WIDE_BLEND 1
#define PX_AVX2 __attribute__((target("avx2")))
#endif

namespace px {

namespace {

// One pixel, the rule written out; it also finishes the rows the wide path leaves.
std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d, std::uint32_t opacity,
                         ChannelOrder order) {
    const std::uint32_t a = (s >> 24) * opacity / 255;
    std::uint32_t r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
    if (order == ChannelOrder::Abgr) std::swap(r, b);
    const std::uint32_t keep = 255 - a;
    r = r * a / 255 + keep * ((d >> 16) & 0xFF) / 255;
    g = g * a / 255 + keep * ((d >> 8) & 0xFF) / 255;
    b = b * a / 255 + keep * (d & 0xFF) / 255;
    const std::uint32_t alpha = a + keep * (d >> 24) / 255;
    return (alpha << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// x / 255, truncated, in each 16-bit lane: exact for every x up to 255 * 255.
__m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                          8);
}

// Two pixels widened to 16-bit lanes (B, G, R, A each).
__m128i blendTwo(__m128i s, __m128i d, __m128i opacity, ChannelOrder order) {
    if (order == ChannelOrder::Abgr) {
        s = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 0, 1, 2));
        s = _mm_shufflehi_epi16(s, _MM_SHUFFLE(3, 0, 1, 2));
    }
    // Each pixel's alpha in all four of its lanes, scaled by the opacity.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    a = div255(_mm_mullo_epi16(a, opacity));
    // The source's own alpha lane becomes 255, so that it multiplies out to the scaled alpha.
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    s = _mm_or_si128(s, alphaLanes);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(div255(_mm_mullo_epi16(s, a)), div255(_mm_mullo_epi16(d, keep)));
}
#endif

#if defined(PX_WIDE_BLEND)
// The faded blend eight pixels at a time, on processors that have AVX2; each step is the
// two-pixel step's own, lane for lane, so the bytes are the same.
PX_AVX2 __m256i div255x8(__m256i x) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Four pixels widened to 16-bit lanes, faded by the opacity: blendTwo's steps.
PX_AVX2 __m256i blendFour8(__m256i s, __m256i d, __m256i opacity, ChannelOrder order) {
    if (order == ChannelOrder::Abgr) {
        s = _mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 0, 1, 2));
        s = _mm256_shufflehi_epi16(s, _MM_SHUFFLE(3, 0, 1, 2));
    }
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    a = div255x8(_mm256_mullo_epi16(a, opacity));
    const __m256i alphaLanes =
        _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    s = _mm256_or_si256(s, alphaLanes);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    return _mm256_add_epi16(div255x8(_mm256_mullo_epi16(s, a)),
                            div255x8(_mm256_mullo_epi16(d, keep)));
}

// Blends the row's pixels eight at a time at an opacity; returns how many it did (a multiple
// of eight).
PX_AVX2 int blendRowEight(const std::uint32_t* src, std::uint32_t* dst, int width,
                          std::uint32_t opacity, ChannelOrder order) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i wideOpacity = _mm256_set1_epi16(static_cast<short>(opacity));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        // Wholly transparent source pixels leave the destination as it was.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(s, 24), zero)) == -1)
            continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
        // Unpacking and packing both work within each half, so the pixels keep their places.
        const __m256i low = blendFour8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero),
                                       wideOpacity, order);
        const __m256i high = blendFour8(_mm256_unpackhi_epi8(s, zero),
                                        _mm256_unpackhi_epi8(d, zero), wideOpacity, order);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_packus_epi16(low, high));
    }
    return x;
}
#endif

void blendRow(const std::uint32_t* src, std::uint32_t* dst, int width, std::uint32_t opacity,
              ChannelOrder order) {
    int x = 0;
#if defined(PX_WIDE_BLEND)
    static const bool eightAtATime = __builtin_cpu_supports("avx2");
    if (eightAtATime) x = blendRowEight(src, dst, width, opacity, order);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i wideOpacity = _mm_set1_epi16(static_cast<short>(opacity));
    for (; x + 4 <= width; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        // Wholly transparent source pixels leave the destination as it was.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i low =
            blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), wideOpacity, order);
        const __m128i high =
            blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), wideOpacity, order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < width; ++x) dst[x] = blendPixel(src[x], dst[x], opacity, order);
}

// The source's red and blue swapped when it holds them the other way round.
std::uint32_t argbOf(std::uint32_t s, ChannelOrder order) {
    if (order == ChannelOrder::Argb) return s;
    return (s & 0xFF00FF00u) | ((s >> 16) & 0xFFu) | ((s & 0xFFu) << 16);
}

// One pixel of a full-opacity blend, the rule written out; it also finishes the rows the wide
// path leaves.
std::uint32_t overPixel(std::uint32_t s, std::uint32_t d, OverRule rule, ChannelOrder order) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    s = argbOf(s, order);
    if (a == 255) return s;
    if (rule == OverRule::Wide) {
        auto mix = [a](std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
            return ((from * weight) >> 8) + ((to * (255 - a)) >> 8);
        };
        return mix(a, d >> 24, 255) << 24 | mix((s >> 16) & 0xFF, (d >> 16) & 0xFF, a) << 16 |
               mix((s >> 8) & 0xFF, (d >> 8) & 0xFF, a) << 8 | mix(s & 0xFF, d & 0xFF, a);
    }
    const std::uint32_t redBlue =
        ((d & 0xFF00FFu) + (((s & 0xFF00FFu) - (d & 0xFF00FFu)) * a >> 8)) & 0xFF00FFu;
    const std::uint32_t green =
        ((d & 0xFF00u) + (((s & 0xFF00u) - (d & 0xFF00u)) * a >> 8)) & 0xFF00u;
    const std::uint32_t alpha = a + ((d >> 24) * (a ^ 0xFFu) >> 8);
    return redBlue | green | alpha << 24;
}

#if defined(__SSE2__)
// Four pixels' red and blue swapped.
__m128i swapRedBlue(__m128i s) {
    const __m128i redBlue = _mm_set1_epi32(0x00FF00FF);
    const __m128i rb = _mm_and_si128(s, redBlue);
    return _mm_or_si128(_mm_andnot_si128(redBlue, s),
                        _mm_or_si128(_mm_srli_epi32(rb, 16), _mm_slli_epi32(rb, 16)));
}

// Two pixels widened to 16-bit lanes (B, G, R, A each), by the wide rule.
__m128i overTwoWide(__m128i s, __m128i d) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    // The source's alpha lane is weighed by 255, its colours by their alpha.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLanes, a),
                                        _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8));
}

// x * k in each 32-bit lane, kept to 32 bits, for k below 2^16 held in both halves of its lane.
__m128i times(__m128i x, __m128i k) {
    return _mm_add_epi32(_mm_mullo_epi16(x, k), _mm_slli_epi32(_mm_mulhi_epu16(x, k), 16));
}

// Four pixels by the packed rule, each in its 32-bit lane, as the one-pixel rule does them.
__m128i overFourPacked(__m128i s, __m128i d, __m128i a) {
    const __m128i redBlue = _mm_set1_epi32(0x00FF00FF);
    const __m128i greenMask = _mm_set1_epi32(0x0000FF00);
    const __m128i k = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i d1 = _mm_and_si128(d, redBlue);
    const __m128i rb = _mm_and_si128(
        _mm_add_epi32(d1,
                      _mm_srli_epi32(times(_mm_sub_epi32(_mm_and_si128(s, redBlue), d1), k), 8)),
        redBlue);
    const __m128i dg = _mm_and_si128(d, greenMask);
    const __m128i g = _mm_and_si128(
        _mm_add_epi32(dg,
                      _mm_srli_epi32(times(_mm_sub_epi32(_mm_and_si128(s, greenMask), dg), k), 8)),
        greenMask);
    const __m128i keep = _mm_xor_si128(a, _mm_set1_epi32(0xFF));
    const __m128i alpha =
        _mm_add_epi32(a, _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(d, 24), keep), 8));
    return _mm_or_si128(_mm_or_si128(rb, g), _mm_slli_epi32(alpha, 24));
}
#endif

#if defined(PX_WIDE_BLEND)
// The same rules eight pixels at a time, on processors that have AVX2; each step is the
// four-pixel step's own, lane for lane, so the bytes are the same.

PX_AVX2 __m256i swapRedBlue8(__m256i s) {
    const __m256i redBlue = _mm256_set1_epi32(0x00FF00FF);
    const __m256i rb = _mm256_and_si256(s, redBlue);
    return _mm256_or_si256(_mm256_andnot_si256(redBlue, s),
                           _mm256_or_si256(_mm256_srli_epi32(rb, 16), _mm256_slli_epi32(rb, 16)));
}

PX_AVX2 __m256i overFourWide8(__m256i s, __m256i d) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i weight = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, a),
                                           _mm256_and_si256(alphaLanes, _mm256_set1_epi16(255)));
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, weight), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d, keep), 8));
}

PX_AVX2 __m256i times8(__m256i x, __m256i k) {
    return _mm256_add_epi32(_mm256_mullo_epi16(x, k),
                            _mm256_slli_epi32(_mm256_mulhi_epu16(x, k), 16));
}

PX_AVX2 __m256i overEightPacked(__m256i s, __m256i d, __m256i a) {
    const __m256i redBlue = _mm256_set1_epi32(0x00FF00FF);
    const __m256i greenMask = _mm256_set1_epi32(0x0000FF00);
    const __m256i k = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i d1 = _mm256_and_si256(d, redBlue);
    const __m256i rb = _mm256_and_si256(
        _mm256_add_epi32(d1, _mm256_srli_epi32(
                                 times8(_mm256_sub_epi32(_mm256_and_si256(s, redBlue), d1), k), 8)),
        redBlue);
    const __m256i dg = _mm256_and_si256(d, greenMask);
    const __m256i g = _mm256_and_si256(
        _mm256_add_epi32(
            dg,
            _mm256_srli_epi32(times8(_mm256_sub_epi32(_mm256_and_si256(s, greenMask), dg), k), 8)),
        greenMask);
    const __m256i keep = _mm256_xor_si256(a, _mm256_set1_epi32(0xFF));
    const __m256i alpha = _mm256_add_epi32(
        a, _mm256_srli_epi32(_mm256_mullo_epi16(_mm256_srli_epi32(d, 24), keep), 8));
    return _mm256_or_si256(_mm256_or_si256(rb, g), _mm256_slli_epi32(alpha, 24));
}

// Blends the row's pixels eight at a time; returns how many it did (a multiple of eight).
PX_AVX2 int overRowEight(const std::uint32_t* src, std::uint32_t* dst, int width, OverRule rule,
                         ChannelOrder order) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi32(255);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        const __m256i a = _mm256_srli_epi32(s, 24);
        const __m256i clear = _mm256_cmpeq_epi32(a, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        if (order == ChannelOrder::Abgr) s = swapRedBlue8(s);
        const __m256i opaque = _mm256_cmpeq_epi32(a, full);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
        __m256i mixed;
        if (rule == OverRule::Wide) {
            // Unpacking and packing both work within each half, so the pixels keep their places.
            mixed = _mm256_packus_epi16(
                overFourWide8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                overFourWide8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
        } else {
            mixed = overEightPacked(s, d, a);
        }
        mixed = _mm256_or_si256(_mm256_and_si256(opaque, s), _mm256_andnot_si256(opaque, mixed));
        mixed = _mm256_or_si256(_mm256_and_si256(clear, d), _mm256_andnot_si256(clear, mixed));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), mixed);
    }
    return x;
}
#endif

void overRow(const std::uint32_t* src, std::uint32_t* dst, int width, OverRule rule,
             ChannelOrder order) {
    int x = 0;
#if defined(PX_WIDE_BLEND)
    static const bool eightAtATime = __builtin_cpu_supports("avx2");
    if (eightAtATime) x = overRowEight(src, dst, width, rule, order);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    for (; x + 4 <= width; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i a = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        // Runs of wholly see-through pixels (the corners about a cell, the space about a
        // letter) leave the destination as it was; wholly opaque ones replace it.
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        if (order == ChannelOrder::Abgr) s = swapRedBlue(s);
        const __m128i opaque = _mm_cmpeq_epi32(a, full);
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        __m128i mixed;
        if (rule == OverRule::Wide) {
            mixed = _mm_packus_epi16(
                overTwoWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                overTwoWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        } else {
            mixed = overFourPacked(s, d, a);
        }
        mixed = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, mixed));
        mixed = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), mixed);
    }
#endif
    for (; x < width; ++x) dst[x] = overPixel(src[x], dst[x], rule, order);
}

}  // namespace

void blendOver(const std::uint32_t* src, std::ptrdiff_t srcStride, ChannelOrder order,
               OverRule rule, std::uint32_t* dst, std::ptrdiff_t dstStride, int width, int height) {
    for (int y = 0; y < height; ++y)
        overRow(src + y * srcStride, dst + y * dstStride, width, rule, order);
}

void blendFaded(const std::uint32_t* src, std::ptrdiff_t srcStride, ChannelOrder order,
                std::uint32_t* dst, std::ptrdiff_t dstStride, int width, int height,
                std::uint8_t opacity) {
    for (int y = 0; y < height; ++y)
        blendRow(src + y * srcStride, dst + y * dstStride, width, opacity, order);
}

}  // namespace px
