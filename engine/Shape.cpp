#include "engine/Shape.h"

#include <cmath>

#include "engine/Renderer.h"

namespace px {

namespace {
constexpr double kPi = 3.14159265358979323846;

Color mix(Color a, Color b, double t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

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
}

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
    polygons_.push_back(
        {std::move(points), top, bottom.value_or(top), bottom.has_value(), touchable, minY, maxY});
}

void Shape::fillRect(const Rect& r, Color top, std::optional<Color> bottom) {
    add({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}, top, bottom,
        true);
}

std::vector<Point> Shape::roundRectPoints(const Rect& r, double radius) {
    radius = std::max(0.0, std::min({radius, r.w / 2, r.h / 2}));
    if (radius <= 0)
        return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    std::vector<Point> pts;
    const int steps = 8;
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

std::vector<Point> Shape::hexagonPoints(Point c, double radius, double squash) {
    std::vector<Point> pts;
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
    std::vector<Point> pts;
    const int steps = std::clamp(static_cast<int>(std::max(rx, ry) * 1.5), 24, 96);
    for (int i = 0; i < steps; ++i) {
        double a = 2 * kPi * i / steps;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    add(std::move(pts), top, bottom, true);
}

void Shape::fillPolygon(const std::vector<Point>& points, Color top, std::optional<Color> bottom) {
    add(points, top, bottom, true);
}

void Shape::line(Point a, Point b, double width, Color color) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    if (len < 1e-9) return;
    double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    add({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
        color, std::nullopt, false);
}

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

void Shape::drawContent(Renderer& renderer, const Transform& t) {
    std::vector<Point> device;
    std::vector<Color> colors;
    for (const Polygon& poly : polygons_) {
        device.clear();
        colors.clear();
        for (const Point& p : poly.points) {
            device.push_back(t.apply(p));
            Color c = poly.gradient && poly.maxY > poly.minY
                          ? mix(poly.top, poly.bottom, (p.y - poly.minY) / (poly.maxY - poly.minY))
                          : poly.top;
            c.a = static_cast<std::uint8_t>(std::lround(c.a * std::clamp(t.alpha, 0.0, 1.0)));
            colors.push_back(c);
        }
        renderer.fillConvex(device, colors);
    }
}

}  // namespace px
