#pragma once
// Pictures of display subtrees for a renderer: one opaque shape is taken from its own pixels,
// anything else is drawn into a target and read back, its colours straightened; a picture
// whose rows are each one colour is kept as a narrow strip.

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Picture.h"

namespace px {

class DisplayObject;
class Renderer;

/// Makes the pictures its renderer is asked for. The renderer owns it and outlives it.
class PictureMaker {
public:
    /// Makes pictures with renderer's SDL renderer, clips and target.
    explicit PictureMaker(Renderer& renderer);

    /// A picture of obj's subtree (see Renderer::picture), from pixels when shapePixels()
    /// made them for the same request.
    Picture picture(DisplayObject& obj, const PictureRequest& request,
                    std::vector<std::uint32_t> pixels);
    /// The picture's pixels when all obj draws is one shape covering it opaquely; else empty.
    std::vector<std::uint32_t> shapePixels(const DisplayObject& obj, const PictureRequest& request);
    /// Makes the pictures of obj's shapes and texts a later picture() draws from.
    void prepare(DisplayObject& obj, const PictureRequest& request);
    /// The local rectangle picture() covers for the request.
    Rect area(const DisplayObject& obj, const PictureRequest& request) const;

private:
    /// How a picture of area at the asked density is sized: its pixels and the density used.
    struct PictureSize {
        double density = 0;
        int pixelWidth = 0, pixelHeight = 0;
    };
    PictureSize sizeFor(const Rect& area, double density) const;
    static Rect requestedArea(const DisplayObject& obj, const PictureRequest& request);
    Renderer& r_;
};

}  // namespace px
