/*
 * Keeps a drawing as a list of filled polygons in local coordinates and shows it as one texture
 * rasterised on the CPU. The fill and stroke methods all end in add(), which grows the bounds and
 * drops the kept picture. When drawn, prepareContent makes a new picture only if the kept one no
 * longer fits the transform, and drawContent then places it by drawnRect. Touches are tested
 * against the polygons, not the picture, so they work before anything is drawn.
 */
#include "engine/Shape.h"

#include <cmath>
#include <typeinfo>

#include "engine/PolygonRaster.h"
#include "engine/Renderer.h"

namespace px {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Checks that the point lies on the same side of every edge, whichever way the outline winds; this
// holds for convex outlines only. A point on an edge's line gives 0 and is passed over, so the
// border counts as inside. For a square from (0, 0) to (10, 10), the point (5, 5) gives 50 four
// times, while (15, 5) gives 50 and then -50 and is outside.
bool insideConvex(const std::vector<Point>& pts, Point p) {
    const std::size_t n = pts.size();
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % n];
        double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}
}  // namespace

void Shape::clear() {
    polygons_.clear();
    bounds_ = {};
    drawn_ = {};
    inked_ = false;
}

// Every polygon enters here. Fewer than three points enclose nothing and are ignored, leaving the
// bounds and the picture as they were.
void Shape::add(std::vector<Point> points, Color top, std::optional<Color> bottom, bool touchable) {
    if (points.size() < 3) return;
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    bounds_ = bounds_.united({minX, minY, maxX - minX, maxY - minY});
    // Letting the picture go makes the next prepareContent rasterise the whole shape again, so
    // adding to a shape in each frame costs a new picture in each frame.
    drawn_ = {};
    // Once a polygon with some opacity is in, this stays true until clear(). Clear polygons still
    // count towards the bounds and can still be touched.
    inked_ = inked_ || top.a > 0 || bottom.value_or(top).a > 0;
    // points is moved away here, so the bounds have to be worked out before. minY and maxY are
    // kept because a gradient spans its own polygon's height, not the shape's.
    polygons_.push_back(
        {std::move(points), top, bottom.value_or(top), bottom.has_value(), touchable, minY, maxY});
}

void Shape::fillRect(const Rect& r, Color top, std::optional<Color> bottom) {
    add({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}, top, bottom,
        true);
}

std::vector<Point> Shape::roundRectPoints(const Rect& r, double radius) {
    // The radius is held to half the shorter side so that corners cannot overlap: 30 on a 100 x 40
    // box becomes 20. A negative one becomes 0 and gives a plain rectangle.
    radius = std::max(0.0, std::min({radius, r.w / 2, r.h / 2}));
    if (radius <= 0)
        return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    const int steps = 8;
    // Sized once: a shape keeps its polygons' points as long as it lives.
    std::vector<Point> pts;
    pts.reserve(4 * (steps + 1));
    // The corners run from top right to bottom right, bottom left and top left, each arc starting
    // where the last one's direction ended, so the straight sides arise from joining consecutive
    // points. Changing the order would make the outline cross itself.
    const Point centres[4] = {{r.right() - radius, r.y + radius},
                              {r.right() - radius, r.bottom() - radius},
                              {r.x + radius, r.bottom() - radius},
                              {r.x + radius, r.y + radius}};
    for (int c = 0; c < 4; ++c) {
        double start = -kPi / 2 + c * kPi / 2;
        for (int i = 0; i <= steps; ++i) {
            double a = start + (kPi / 2) * i / steps;
            pts.push_back(
                {centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)});
        }
    }
    return pts;
}

// The first corner lies directly right of the centre, so the top and bottom edges are level.
// squash flattens the height only: radius 10 with 0.5 gives 20 wide and about 8.7 high.
std::vector<Point> Shape::hexagonPoints(Point c, double radius, double squash) {
    std::vector<Point> pts;
    pts.reserve(6);
    for (int i = 0; i < 6; ++i) {
        double a = kPi / 3 * i;
        pts.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a) * squash});
    }
    return pts;
}

void Shape::fillRoundRect(const Rect& r, double radius, Color top, std::optional<Color> bottom) {
    add(roundRectPoints(r, radius), top, bottom, true);
}

void Shape::fillEllipse(Point c, double rx, double ry, Color top, std::optional<Color> bottom) {
    // The larger radius sets the number of points: 40 gives 60, while 16 or less gives 24 and 64
    // or more gives 96.
    const int steps = std::clamp(static_cast<int>(std::max(rx, ry) * 1.5), 24, 96);
    std::vector<Point> pts;
    pts.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        double a = 2 * kPi * i / steps;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    add(std::move(pts), top, bottom, true);
}

// Touches on the polygon are tested by insideConvex, so they follow the outline only where it is
// convex.
void Shape::fillPolygon(const std::vector<Point>& points, Color top, std::optional<Color> bottom) {
    add(points, top, bottom, true);
}

void Shape::line(Point a, Point b, double width, Color color) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    // Guards the divisions by len below; a line without length adds nothing.
    if (len < 1e-9) return;
    // The normal, scaled to half the width, is added on one side and taken off on the other. From
    // (0, 0) to (10, 0) with width 4 it is (0, 2), so the quad reaches from y = -2 to y = 2.
    double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    add({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
        color, std::nullopt, false);
}

// The outline is closed, as the last point joins the first. Each point adds a quad and an
// eight-sided cap, so four points add eight polygons, none touchable. Half the width falls outside
// the outline and widens the bounds.
void Shape::strokePolygon(const std::vector<Point>& pts, double width, Color color) {
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Each edge is a quad; the small joints between them are filled by round-ish caps.
        line(pts[i], pts[(i + 1) % n], width, color);
        std::vector<Point> cap;
        for (int k = 0; k < 8; ++k) {
            double a = 2 * kPi * k / 8;
            cap.push_back({pts[i].x + width / 2 * std::cos(a), pts[i].y + width / 2 * std::sin(a)});
        }
        add(std::move(cap), color, std::nullopt, false);
    }
}

void Shape::strokeRoundRect(const Rect& r, double radius, double width, Color color) {
    strokePolygon(roundRectPoints(r, radius), width, color);
}

Rect Shape::contentBounds() const {
    return bounds_;
}

bool Shape::hitTestContent(Point local) const {
    for (const Polygon& p : polygons_)
        if (p.touchable && insideConvex(p.points, local)) return true;
    return false;
}

void Shape::prepareContent(Renderer& renderer, const Transform& t) {
    // Wholly clear polygons (a box that only gives its parent bounds) leave every pixel as it
    // was: they need no picture, which for a board-sized box would hold megabytes of nothing.
    if (!inked_) return;
    const Rect device = t.apply(bounds_);
    const Placement at = placement(renderer, t);
    const int left = static_cast<int>(std::floor(device.x)) - 1;
    const int top = static_cast<int>(std::floor(device.y)) - 1;
    // A picture serves wherever the shape moves at the same scale (off by less than half a
    // pixel); one cut to the target only where it was made.
    const bool same = drawn_.texture && drawn_.sx == t.sx && drawn_.sy == t.sy &&
                      drawn_.cut == at.cut &&
                      (!at.cut || (drawn_.left == left && drawn_.top == top));
    // The fractions are used for a new picture but not compared above, so a shape that slides by
    // part of a pixel keeps its picture.
    if (!same) drawPicture(renderer, t, at.fracX, at.fracY, at.cut);
}

// Finds how far into a pixel the box's corner falls (10.25 gives 0.25) and whether a full picture
// would exceed the renderer's limit. The 3 added to each side allows for the margin that raster
// leaves.
Shape::Placement Shape::placement(const Renderer& renderer, const Transform& t) const {
    const Rect device = t.apply(bounds_);
    const double pixels = (std::ceil(device.w) + 3) * (std::ceil(device.h) + 3);
    // A shape far larger than the device is drawn only where it shows.
    const bool cut = pixels > static_cast<double>(renderer.maxPicturePixels());
    return {device.x - std::floor(device.x), device.y - std::floor(device.y), cut};
}

// Rasterises afresh and leaves the kept picture alone, so it can be called on a shape that was
// never drawn.
Shape::Pixels Shape::pixelsFor(const Renderer& renderer, const Transform& t) const {
    if (!inked_) return {};
    Rastered made = raster(renderer, t, placement(renderer, t));
    if (!made.raster) return {};
    const int w = made.raster->width(), h = made.raster->height();
    return {made.raster->takePixels(), made.left, made.top, w, h};
}

Rect Shape::drawnRect(const Transform& t) const {
    if (!drawn_.texture) return {};
    const Rect device = t.apply(bounds_);
    // Undoes the offset the picture was made with, then rounds to whole pixels. Made at x = 10.25,
    // it lies at 9; moved to 20.6, it goes to round(19.35) = 19, which shows the corner at 20.25.
    // A cut picture stays at the place it was made for.
    const double dx = drawn_.cut ? drawn_.left : std::round(device.x - 1 - drawn_.fracX);
    const double dy = drawn_.cut ? drawn_.top : std::round(device.y - 1 - drawn_.fracY);
    return {dx, dy, static_cast<double>(drawn_.texture->pixelWidth()),
            static_cast<double>(drawn_.texture->pixelHeight())};
}

const Texture* Shape::drawnTexture() const {
    return drawn_.texture.get();
}

std::uint64_t Shape::drawnVersion() const {
    return drawn_.version;
}

void Shape::drawContent(Renderer& renderer, const Transform& t) {
    prepareContent(renderer, t);
    if (!drawn_.texture) return;
    // Opacity is applied here and not in the picture, so a fade needs no new raster.
    renderer.drawTexture(*drawn_.texture, drawnRect(t), std::clamp(t.alpha, 0.0, 1.0));
}

void Shape::drawPicture(Renderer& renderer, const Transform& t, double fx, double fy, bool cut) {
    // A picture of the same size that only this shape shows takes the new pixels itself.
    TexturePtr previous = std::move(drawn_.texture);
    // The texture was moved out first so that this reset does not release it before
    // textureFromRaster can reuse it. If nothing is rasterised, it is dropped on return and the
    // shape shows nothing.
    drawn_ = {};
    Rastered made = raster(renderer, t, {fx, fy, cut});
    if (!made.raster) return;
    drawn_.texture = renderer.textureFromRaster(*made.raster, std::move(previous));
    drawn_.sx = t.sx;
    drawn_.sy = t.sy;
    drawn_.fracX = fx;
    drawn_.fracY = fy;
    drawn_.left = made.left;
    drawn_.top = made.top;
    drawn_.cut = cut;
    // The texture may be the same object with new pixels, so only a new number tells that the
    // picture changed.
    drawn_.version = nextDrawnVersion();
}

// Fills out with w x h pixels when root is a single shape, or a plain container of one, that
// covers that whole area with opaque pixels. t must already hold root's own position and scale;
// only the child's are added here. On false, out is left untouched.
bool Shape::opaquePictureOf(const DisplayObject& root, const Renderer& renderer, const Transform& t,
                            int w, int h, std::vector<std::uint32_t>& out) {
    if (root.mask() || w <= 0 || h <= 0) return false;
    const Shape* shape = nullptr;
    Transform at = t;
    if (root.numChildren() == 0) {
        shape = dynamic_cast<const Shape*>(&root);
    } else if (root.numChildren() == 1 && typeid(root) == typeid(DisplayObject)) {
        const DisplayObject& c = *root.childAt(0);
        if (c.numChildren() != 0 || c.mask() || c.usedAsMask() || !c.visible || c.alpha < 1)
            return false;
        shape = dynamic_cast<const Shape*>(&c);
        at = t.child(c.x, c.y, c.scaleX, c.scaleY, c.alpha);
    }
    if (!shape) return false;
    const Pixels p = shape->pixelsFor(renderer, at);
    // The picture has to cover the area from (0, 0) to (w, h), or the copy below would read
    // outside it. With left and top at -1, row 0 of the result comes from row 1 of the picture,
    // starting at its column 1.
    if (p.left > 0 || p.top > 0 || p.left + p.w < w || p.top + p.h < h) return false;
    std::vector<std::uint32_t> made(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* from =
            p.argb.data() + static_cast<std::size_t>(y - p.top) * static_cast<std::size_t>(p.w) +
            static_cast<std::size_t>(-p.left);
        std::uint32_t* to = made.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        // Blending anything over nothing gives its own pixel only where it is opaque.
        for (int x = 0; x < w; ++x) {
            if ((from[x] >> 24) != 0xFF) return false;
            to[x] = from[x];
        }
    }
    out = std::move(made);
    return true;
}

// Draws the polygons into a new raster and returns it with the device position of its pixel (0,
// 0). The result is empty when a cut leaves nothing to show.
Shape::Rastered Shape::raster(const Renderer& renderer, const Transform& t, Placement place) const {
    const double fx = place.fracX, fy = place.fracY;
    const Rect device = t.apply(bounds_);
    // The picture's pixel (0, 0) lies one pixel above and left of the box's corner pixel.
    int left = static_cast<int>(std::floor(device.x)) - 1;
    int top = static_cast<int>(std::floor(device.y)) - 1;
    // The extra 3 covers the leading margin pixel and leaves room after the far edge. A box at
    // 10.25 and 20.5 wide gets left = 9 and 24 pixels, in which it spans 1.25 to 21.75.
    int w = static_cast<int>(std::ceil(device.w + fx)) + 3;
    int h = static_cast<int>(std::ceil(device.h + fy)) + 3;
    // The box's corner goes to (1 + fx, 1 + fy) of the picture.
    Transform at = t;
    at.tx += 1 + fx - device.x;
    at.ty += 1 + fy - device.y;
    if (place.cut) {
        const Rect target = renderer.targetRect();
        // Keeps only the part over the target, plus a pixel around it. The transform must shift by
        // as much as the corner moved: with left at -500 and the target at 0, l is -1 and tx drops
        // by 499.
        const int l = std::max(left, static_cast<int>(std::floor(target.x)) - 1);
        const int tp = std::max(top, static_cast<int>(std::floor(target.y)) - 1);
        const int r = std::min(left + w, static_cast<int>(std::ceil(target.right())) + 1);
        const int b = std::min(top + h, static_cast<int>(std::ceil(target.bottom())) + 1);
        at.tx -= l - left;
        at.ty -= tp - top;
        left = l;
        top = tp;
        w = std::max(0, r - l);
        h = std::max(0, b - tp);
    }
    if (w <= 0 || h <= 0) return {};
    auto raster = std::make_unique<PolygonRaster>(w, h);
    std::vector<Point> points;
    // Polygons are painted in the order they were added, so later ones cover earlier ones. The
    // points buffer is reused between them.
    for (const Polygon& poly : polygons_) {
        points.clear();
        for (const Point& p : poly.points) points.push_back(at.apply(p));
        const double topY = at.apply(Point{0, poly.minY}).y;
        const double bottomY = at.apply(Point{0, poly.maxY}).y;
        // A negative vertical scale puts the polygon's top below its bottom. Swapping both the
        // colours and the limits keeps the range rising and each colour at its own edge: 20 and 10
        // are passed as 10 and 20, with the bottom colour first.
        if (poly.gradient && bottomY < topY)
            raster->fill(points, poly.bottom, poly.top, bottomY, topY);
        else
            raster->fill(points, poly.top, poly.gradient ? poly.bottom : poly.top, topY, bottomY);
    }
    return {std::move(raster), left, top};
}

}  // namespace px
