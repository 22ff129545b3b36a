#pragma once
// Blending a faded picture over the software renderer's pixels, as cheaply as a plain copy and
// to the same bytes as SDL's own (much slower) blit of a picture whose opacity is below one.

#include <cstddef>
#include <cstdint>

namespace px {

/// How a picture's pixels hold their channels.
enum class ChannelOrder {
    Argb,  ///< 0xAARRGGBB
    Abgr,  ///< 0xAABBGGRR
};

/// Blends width x height pixels of src, faded to opacity (of 255, below 255), over dst
/// (0xAARRGGBB): the source alpha is scaled by the opacity, the colours are multiplied by it,
/// and each channel becomes source + (255 - alpha) * destination / 255, every division
/// truncating. Strides are in pixels.
void blendFaded(const std::uint32_t* src, std::ptrdiff_t srcStride, ChannelOrder order,
                std::uint32_t* dst, std::ptrdiff_t dstStride, int width, int height,
                std::uint8_t opacity);

}  // namespace px
