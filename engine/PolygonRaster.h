#pragma once
// Filled convex polygons drawn on the CPU into a picture: each pixel gets the exact share of it
// that a polygon covers, so edges are smooth and a see-through polygon is blended once over
// its whole area (no seams where triangles would meet).

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace px {

/// A picture of width x height pixels that polygons are filled into, one over the other.
class PolygonRaster {
public:
    /// A fully transparent picture.
    PolygonRaster(int width, int height);

    /// Fills a convex polygon given in picture pixels with a colour running from top at
    /// y = topY to bottom at y = bottomY (one colour when they are equal), over what is there.
    void fill(const std::vector<Point>& points, Color top, Color bottom, double topY,
              double bottomY);

    /// Hands over the picture, 0xAARRGGBB with straight (not premultiplied) colours, row by
    /// row; the raster is empty afterwards.
    std::vector<std::uint32_t> takePixels();
    /// Writes the picture as takePixels gives it into rows of pitch bytes at out, which hold
    /// width x height pixels; the raster is empty afterwards.
    void writePixels(void* out, int pitch);
    /// Width in pixels.
    int width() const { return w_; }
    /// Height in pixels.
    int height() const { return h_; }

private:
    /// Turns the premultiplied colours of n pixels from `from` into straight ones at `to`
    /// (which may be `from`).
    static void straighten(const std::uint32_t* from, std::uint32_t* to, std::size_t n);
    int w_, h_;
    std::vector<std::uint32_t> premultiplied_;  // 0xAARRGGBB, colours times alpha
    std::vector<float> cover_;                  // one band of the polygon being filled
    std::vector<Point> local_;                  // the polygon from the band's left column
    // Per row of the band, the first and last column touched by the edges going down and by
    // those going up: columns outside both were touched by no edge.
    using RowRuns = std::array<std::pair<int, int>, 2>;
    std::vector<RowRuns> runs_;
};

}  // namespace px
