#pragma once
// Where a picture is wholly opaque: copying those pixels gives what blending them gives, at a
// fraction of the cost on a renderer that blends on the CPU.

#include <cstdint>
#include <vector>

namespace px {

/// A rectangle of a picture's pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// A picture cut into rectangles that cover it once, but for pixels wholly see-through: those
/// whose every pixel is opaque, and the rest.
struct OpaqueBands {
    std::vector<PixelRect> opaque;  ///< every pixel fully opaque
    std::vector<PixelRect> rest;    ///< the rest of the picture that shows at all
    /// Whether the cut saves anything: without opaque parts the picture is drawn whole.
    bool useful() const { return !opaque.empty(); }

    /// Cuts a picture of width x height 32-bit pixels (pitch bytes a row; alphaMask picks the
    /// alpha bits) into at most a few horizontal bands, each with an opaque middle, where the
    /// pixels copied instead of blended are worth the extra copies. Pictures too small or too
    /// large to gain are left whole (no opaque parts).
    static OpaqueBands find(const void* pixels, int width, int height, int pitch,
                            std::uint32_t alphaMask);
};

}  // namespace px
