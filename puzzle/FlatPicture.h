#pragma once
// Large still drawings (full-screen gradients, bars, the panel's cover and halo) turned into
// one picture each. A filled polygon costs the software renderer tens of nanoseconds a pixel
// every frame; a picture of it costs a plain copy, so the screens stay cheap to draw headless.

namespace px {
class Bitmap;
class DisplayObject;
class Renderer;
}  // namespace px

namespace pondrix {

/// Flattens drawings into pictures.
class FlatPicture {
public:
    /// Puts a picture of drawing, drawn from its own origin at density pixels a unit of its
    /// own, in its place: same parent, index, name, position, scale, alpha, visibility and
    /// touch. The drawing is destroyed when its parent owns it, otherwise only detached.
    /// Returns the picture, or the drawing itself when it has no parent or nothing to draw.
    /// Smooth gradients look the same at a small density and cost little memory; edges need
    /// the device's density. The renderer must outlive the picture.
    static px::DisplayObject& replace(px::DisplayObject& drawing, px::Renderer& renderer,
                                      double density);
};

}  // namespace pondrix
