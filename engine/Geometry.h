#pragma once
// Plain value types shared by the runtime: points, rectangles and colours.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace px {

/// A point or vector in some object's coordinate space.
struct Point {
    double x = 0;  ///< horizontal coordinate
    double y = 0;  ///< vertical coordinate
};

/// An axis-aligned rectangle; an empty one has zero or negative width or height.
struct Rect {
    double x = 0;  ///< left edge
    double y = 0;  ///< top edge
    double w = 0;  ///< width
    double h = 0;  ///< height

    /// Whether it covers no area.
    bool empty() const { return w <= 0 || h <= 0; }
    /// The x just past the right edge.
    double right() const { return x + w; }
    /// The y just past the bottom edge.
    double bottom() const { return y + h; }
    /// Whether p lies inside (the left and top edges are in, the right and bottom out).
    bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    /// The smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    /// The overlap of both, empty when they do not meet.
    Rect intersected(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
    }
};

/// An RGBA colour, 8 bits a channel.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;  ///< red, green, blue and opacity

    /// From 0xRRGGBB and an optional alpha.
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    /// Same channels, alpha included.
    bool operator==(const Color&) const = default;
};

/// Scale-and-translate transform from an object's local space to device pixels, with the
/// product of the alphas on the way down. The display list has no rotation.
struct Transform {
    double sx = 1, sy = 1, tx = 0, ty = 0;  ///< scale, then translation, per axis
    double alpha = 1;                       ///< opacity to draw with

    /// Maps a local point to device pixels.
    Point apply(Point p) const { return {p.x * sx + tx, p.y * sy + ty}; }
    /// Maps a device pixel back to local space.
    Point invert(Point p) const { return {(p.x - tx) / sx, (p.y - ty) / sy}; }
    /// Maps a local rectangle to device pixels.
    Rect apply(const Rect& r) const {
        Point a = apply(Point{r.x, r.y});
        Point b = apply(Point{r.right(), r.bottom()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    /// This transform followed by a child's local x, y and scale.
    Transform child(double x, double y, double scaleX, double scaleY, double a) const {
        return {sx * scaleX, sy * scaleY, tx + x * sx, ty + y * sy, alpha * a};
    }
};

}  // namespace px
