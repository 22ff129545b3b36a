#pragma once
// Vector drawing in code: filled rectangles, rounded rectangles, circles, convex polygons and
// outlines, with flat colours or top-to-bottom gradients. Drawn with smooth edges at the
// device's resolution into a picture of the shape, which is drawn again as long as the
// polygons and the scale stay; touches land only on the filled areas.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Texture.h"

namespace px {

class PolygonRaster;

/// A display object drawn from a list of filled convex polygons.
class Shape : public DisplayObject {
public:
    /// An empty shape, drawn once primitives are added.
    Shape() = default;

    /// Removes every primitive.
    void clear();
    /// A rectangle filled with one colour, or a vertical gradient from top to bottom.
    void fillRect(const Rect& r, Color top, std::optional<Color> bottom = std::nullopt);
    /// A rectangle with rounded corners of the given radius.
    void fillRoundRect(const Rect& r, double radius, Color top,
                       std::optional<Color> bottom = std::nullopt);
    /// A circle (an ellipse when rx != ry).
    void fillEllipse(Point centre, double rx, double ry, Color top,
                     std::optional<Color> bottom = std::nullopt);
    /// A convex polygon in local space.
    void fillPolygon(const std::vector<Point>& points, Color top,
                     std::optional<Color> bottom = std::nullopt);
    /// A closed outline of a polygon, width units thick, centred on its edges.
    void strokePolygon(const std::vector<Point>& points, double width, Color color);
    /// The outline of a rounded rectangle.
    void strokeRoundRect(const Rect& r, double radius, double width, Color color);
    /// A straight line of a thickness with round-free square ends.
    void line(Point a, Point b, double width, Color color);

    /// The points of a rounded rectangle's outline (used by callers that build their own shapes).
    static std::vector<Point> roundRectPoints(const Rect& r, double radius);
    /// The corners of a regular hexagon with flat top and bottom, of the given outer radius.
    static std::vector<Point> hexagonPoints(Point centre, double radius, double squash = 1.0);

    /// The box holding every primitive.
    Rect contentBounds() const override;
    /// Whether a local point falls on a touchable filled polygon.
    bool hitTestContent(Point local) const override;
    /// Draws the picture of the polygons, made again at the device's resolution when they or
    /// the scale changed (a moved shape lands on whole pixels). The alpha fades the shape as a
    /// whole. A shape whose polygons are all wholly clear draws nothing and holds no picture.
    void drawContent(Renderer& renderer, const Transform& t) override;
    /// Brings the picture up to date for t.
    void prepareContent(Renderer& renderer, const Transform& t) override;
    /// Where the picture is drawn under t.
    Rect drawnRect(const Transform& t) const override;
    /// The picture drawn.
    const Texture* drawnTexture() const override;
    /// Changes with the picture.
    std::uint64_t drawnVersion() const override;
    /// Lets go of the picture (it is made again when next drawn).
    void releasePicture() { drawn_ = {}; }

    /// The pixels of a picture of the polygons and the device pixel its corner lands on.
    struct Pixels {
        std::vector<std::uint32_t> argb;
        int left = 0, top = 0, w = 0, h = 0;
    };
    /// The picture drawContent would make and draw under t, as pixels, so that a picture of
    /// the shape alone needs no trip through a texture; empty when it would draw nothing.
    Pixels pixelsFor(const Renderer& renderer, const Transform& t) const;
    /// The pixels of a w x h picture of root drawn under t, when all root draws is one shape
    /// (root itself, or its only child) covering the picture opaquely: that picture is then the
    /// shape's own pixels, pixel for pixel. False, and out untouched, otherwise.
    static bool opaquePictureOf(const DisplayObject& root, const Renderer& renderer,
                                const Transform& t, int w, int h, std::vector<std::uint32_t>& out);
    /// The class name shown in tree dumps.
    const char* className() const override { return "Shape"; }

private:
    struct Polygon {
        std::vector<Point> points;
        Color top, bottom;
        bool gradient;
        bool touchable;
        double minY, maxY;
    };
    // What the picture was drawn for: the device scale, where the shape's box started within a
    // pixel, and the device pixel its picture was drawn at.
    struct Drawn {
        TexturePtr texture;
        double sx = 0, sy = 0;
        double fracX = 0, fracY = 0;
        int left = 0, top = 0;
        bool cut = false;  // only the part within the target was drawn: valid there alone
        std::uint64_t version = 0;
    };
    void add(std::vector<Point> points, Color top, std::optional<Color> bottom, bool touchable);
    void drawPicture(Renderer& renderer, const Transform& t, double fracX, double fracY, bool cut);
    /// Where the picture for t starts within a pixel, and whether it is cut to the target.
    struct Placement {
        double fracX, fracY;
        bool cut;
    };
    Placement placement(const Renderer& renderer, const Transform& t) const;
    /// The polygons filled into a raster for t, and the device pixel its corner lands on.
    struct Rastered {
        std::unique_ptr<PolygonRaster> raster;  // null when nothing is drawn
        int left = 0, top = 0;
    };
    Rastered raster(const Renderer& renderer, const Transform& t, Placement at) const;
    std::vector<Polygon> polygons_;
    Rect bounds_;
    bool inked_ = false;  // some polygon is not wholly clear
    Drawn drawn_;
};

}  // namespace px
