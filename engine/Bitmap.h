#pragma once
// A picture shown at a size in local units, whatever its pixel size.

#include "engine/DisplayObject.h"
#include "engine/Texture.h"

namespace px {

/// Shows a shared texture stretched over width x height local units.
class Bitmap : public DisplayObject {
public:
    /// An empty picture, shown once setTexture gives it one.
    Bitmap() = default;
    /// Shows texture over w x h units.
    Bitmap(TexturePtr texture, double w, double h);

    /// Replaces the picture and the size it is shown at.
    void setTexture(TexturePtr texture, double w, double h);
    /// The picture shown, or null.
    const TexturePtr& texture() const { return texture_; }
    /// Smoothed pictures are scaled with linear filtering.
    bool smoothing = true;

    /// The w x h box the picture is stretched over.
    Rect contentBounds() const override { return {0, 0, w_, h_}; }
    /// Draws the texture over its box.
    void drawContent(Renderer& renderer, const Transform& t) override;
    /// The class name shown in tree dumps.
    const char* className() const override { return "Bitmap"; }

private:
    TexturePtr texture_;
    double w_ = 0, h_ = 0;
};

}  // namespace px
