#pragma once
// Blending a picture over the software renderer's pixels, as cheaply as a plain copy and to the
// same bytes as SDL's own blits: its generic (much slower) blit of a picture whose opacity is
// below one, and its pixel-by-pixel blit of a picture shown at full opacity.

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

/// How SDL's blit of a picture at full opacity mixes a pixel of alpha a (between 0 and 255; a
/// pixel of alpha 0 leaves the destination, one of 255 replaces it) into the destination. Its
/// blits for the two channel orders take different rules.
enum class OverRule {
    /// Each channel c becomes c_s * a / 256 + c_d * (255 - a) / 256, the alpha
    /// 255 * a / 256 + alpha_d * (255 - a) / 256, every division truncating.
    Wide,
    /// Red and blue are mixed in one 32-bit word, d + ((s - d) * a >> 8) (the borrow of blue's
    /// difference reaching red), green alike on its own, and the alpha becomes
    /// a + alpha_d * (255 - a) / 256.
    Packed,
};

/// Blends width x height pixels of src, at full opacity, over dst (0xAARRGGBB) by rule, as SDL's
/// blit of a picture with its own alpha does. Strides are in pixels.
void blendOver(const std::uint32_t* src, std::ptrdiff_t srcStride, ChannelOrder order,
               OverRule rule, std::uint32_t* dst, std::ptrdiff_t dstStride, int width, int height);

}  // namespace px
