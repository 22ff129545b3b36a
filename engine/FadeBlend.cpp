#include "engine/FadeBlend.h"

#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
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

void blendRow(const std::uint32_t* src, std::uint32_t* dst, int width, std::uint32_t opacity,
              ChannelOrder order) {
    int x = 0;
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

}  // namespace

void blendFaded(const std::uint32_t* src, std::ptrdiff_t srcStride, ChannelOrder order,
                std::uint32_t* dst, std::ptrdiff_t dstStride, int width, int height,
                std::uint8_t opacity) {
    for (int y = 0; y < height; ++y)
        blendRow(src + y * srcStride, dst + y * dstStride, width, opacity, order);
}

}  // namespace px
