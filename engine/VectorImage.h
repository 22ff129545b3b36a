#pragma once
// SVG art drawn crisply at any scale: the picture is rasterised at the size it covers on the
// device and again only when that size changes noticeably.

#include <memory>
#include <string>

#include "engine/DisplayObject.h"
#include "engine/Texture.h"

namespace px {

/// An SVG document shown over w x h local units.
class VectorImage : public DisplayObject {
public:
    /// svgText is the document itself (shared between images of the same art).
    VectorImage(std::shared_ptr<const std::string> svgText, double w, double h);

    /// The w x h box the art is drawn over.
    Rect contentBounds() const override { return {0, 0, w_, h_}; }
    /// Draws the art, rasterising it again when its device size changed noticeably.
    void drawContent(Renderer& renderer, const Transform& t) override;
    /// Brings the picture up to date for t.
    void prepareContent(Renderer& renderer, const Transform& t) override;
    /// Where the picture is drawn under t.
    Rect drawnRect(const Transform& t) const override;
    /// The picture drawn.
    const Texture* drawnTexture() const override;
    /// Changes with the picture.
    std::uint64_t drawnVersion() const override;

    /// The class name shown in tree dumps.
    const char* className() const override { return "VectorImage"; }

    /// Reads an SVG file into shared text; empty text (with a log line) when it cannot.
    static std::shared_ptr<const std::string> load(const std::string& path);
    /// Makes, in an idle moment, the raster an image of svg covering deviceW x deviceH device
    /// pixels will show, and keeps it with the renderer for the first such image; false when
    /// it was made before (or there is nothing to make).
    static bool prepareAhead(Renderer& renderer, const std::shared_ptr<const std::string>& svg,
                             double deviceW, double deviceH);

private:
    /// svg at width x height pixels; madeSurface tells whether the art could be read at all.
    static TexturePtr rasterise(Renderer& renderer, const std::string& svg, int width, int height,
                                bool& madeSurface);
    std::shared_ptr<const std::string> svg_;
    double w_, h_;
    TexturePtr raster_;
    int rasterW_ = 0, rasterH_ = 0;
    std::uint64_t drawnVersion_ = 0;
};

}  // namespace px
