#pragma once
// A picture shown at a size in local units, whatever its pixel size.

#include <functional>

#include "engine/DisplayObject.h"
#include "engine/Picture.h"
#include "engine/Texture.h"

namespace px {

class Renderer;

/// Shows a shared texture stretched over width x height local units.
class Bitmap : public DisplayObject {
public:
    /// An empty picture, shown once setTexture gives it one.
    Bitmap() = default;
    /// Shows texture over w x h units.
    Bitmap(TexturePtr texture, double w, double h);
    /// Shows a picture over the area it covers (placed at the area's corner).
    explicit Bitmap(const Picture& picture);

    /// Puts a picture of drawing, made at density pixels a unit of its own, in its place: same
    /// parent, index, name, position, scale, alpha, visibility and touch. The drawing is kept
    /// (off the stage) by the picture when its parent owns it, so the picture can be let go
    /// off the stage and made again; otherwise it is only detached. Returns the picture, or the
    /// drawing itself when it has no parent or nothing to draw. Smooth gradients look the same
    /// at a small density and cost little memory; edges need the device's density. A drawing of
    /// uniform rows (a bar of a vertical gradient) that is not stretched (of scale 1) may be
    /// kept as a strip (see PictureRequest).
    static DisplayObject& replace(DisplayObject& drawing, Renderer& renderer, double density,
                                  bool uniformRows = false);

    /// Replaces the picture and the size it is shown at.
    void setTexture(TexturePtr texture, double w, double h);

    /// Makes the picture again, the same as it was made the first time.
    using Source = std::function<TexturePtr(Renderer&)>;
    /// Shows what source makes over w x h units: made when first drawn, let go whenever the
    /// picture leaves the stage (or releasePictures is called) and made again when next drawn,
    /// so pictures of hidden screens hold no memory. The source must stay valid as long as
    /// this object.
    void setSource(Source source, double w, double h);

    /// The picture shown, or null.
    const TexturePtr& texture() const { return texture_; }
    /// Smoothed pictures are scaled with linear filtering.
    bool smoothing = true;

    /// The w x h box the picture is stretched over.
    Rect contentBounds() const override { return {0, 0, w_, h_}; }
    /// Draws the texture over its box.
    void drawContent(Renderer& renderer, const Transform& t) override;
    /// Makes the picture from its source when it has none.
    void prepareContent(Renderer& renderer, const Transform& t) override;
    /// Where the picture is drawn under t.
    Rect drawnRect(const Transform& t) const override;
    /// The picture drawn.
    const Texture* drawnTexture() const override { return texture_.get(); }
    /// Changes with the picture, its size and its smoothing.
    std::uint64_t drawnVersion() const override { return version_ * 2 + (smoothing ? 1 : 0); }
    /// The class name shown in tree dumps.
    const char* className() const override { return "Bitmap"; }

protected:
    /// Lets go of a picture that its source can make again.
    void releaseOwnPicture() override;

private:
    TexturePtr texture_;
    Source source_;
    std::unique_ptr<DisplayObject> drawing_;  // what the source pictures, when it keeps one
    double w_ = 0, h_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace px
