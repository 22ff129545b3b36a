/*
 * Draws tiles and slot boxes as stacked polygons and rounded rectangles. honey() and wordColours()
 * supply colours that a caller can pass to drawTile() or drawBox(), while drawLit() has its own
 * fixed ones. Each draw call clears the shape and then paints from back to front, so it can be
 * repeated on the same shape, but the order of the fills matters. The hexagon outlines come from
 * roundedHexagon(), and no state is kept between calls.
 */
#include "puzzle/TileArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Shape.h"
#include "puzzle/LetterItem.h"

namespace pondrix {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = LetterItem::kWidth / 2;
constexpr double kCorner = 14;
constexpr double kRim = 8;

// Each colour channel is scaled, rounded and clamped, and alpha is kept: at 1.12 a channel of 244
// would be 273 and becomes 255, at 0.72 it becomes 176.
px::Color shade(px::Color c, double f) {
    auto ch = [f](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * f), 0L, 255L));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}
}  // namespace

TileColours TileArt::honey() {
    return {px::Color::hex(0xD9962A), px::Color::hex(0xA8680C), px::Color::hex(0xFFEDB8),
            px::Color::hex(0xF7BE45)};
}

TileColours TileArt::wordColours(int wordIndex) {
    static constexpr std::array<std::uint32_t, 12> kPalette{0xF47C7C, 0x7CC6F4, 0x8FE08A, 0xF4C27C,
                                                            0xC59BF2, 0x7CF4DF, 0xF49BD3, 0xB8E05C,
                                                            0xF2A65A, 0x8AA4F4, 0xE0D45C, 0x5CE0A0};
    px::Color face =
        px::Color::hex(kPalette[static_cast<std::size_t>(wordIndex) % kPalette.size()]);
    return {shade(face, 0.72), shade(face, 0.55), shade(face, 1.12), face};
}

px::Color TileArt::letterColour() {
    return px::Color::hex(0x5A3206);
}

std::vector<px::Point> TileArt::roundedHexagon(px::Point c, double r, double corner) {
    std::vector<px::Point> pts;
    // Each corner becomes a short arc whose centre lies inside the hexagon, so the outline stays
    // convex and still reaches the same flat edges.
    const double inset = corner / std::cos(kPi / 6);
    for (int i = 0; i < 6; ++i) {
        const double a = kPi / 3 * i;
        const px::Point arcCentre{c.x + (r - inset) * std::cos(a), c.y + (r - inset) * std::sin(a)};
        for (int k = -3; k <= 3; ++k) {
            // Seven points cover 30 degrees either side of the corner's direction, ending on the
            // normals of the two edges, so the arcs meet the straight sides without a kink.
            const double b = a + (kPi / 6) * (k / 3.0);
            pts.push_back({arcCentre.x + corner * std::cos(b), arcCentre.y + corner * std::sin(b)});
        }
    }
    return pts;
}

void TileArt::drawTile(px::Shape& shape, const TileColours& colours) {
    shape.clear();
    // A soft drop shadow, the rim, then the face a little higher so the rim is thicker below.
    shape.fillPolygon(roundedHexagon({0, 6}, kRadius - 1, kCorner), px::Color::hex(0x0B1A3A, 70));
    shape.fillPolygon(roundedHexagon({0, 0}, kRadius, kCorner), colours.rimTop, colours.rimBottom);
    // The face is 8 smaller in radius and 3 higher, which leaves about 4 units of rim above and 10
    // below.
    shape.fillPolygon(roundedHexagon({0, -3}, kRadius - kRim, kCorner - 3), colours.faceTop,
                      colours.faceBottom);
    // The shine across the upper part of the face.
    const double r = kRadius - kRim - 10;
    const double h = r * std::sin(kPi / 3);
    // The points follow the slanted sides of a hexagon of radius r, whose half width at 0.4 h
    // above its middle is 0.8 r.
    shape.fillPolygon(
        {{-r / 2, -3 - h}, {r / 2, -3 - h}, {r * 0.8, -3 - h * 0.4}, {-r * 0.8, -3 - h * 0.4}},
        px::Color::hex(0xFFFFFF, 80), px::Color::hex(0xFFFFFF, 0));
}

void TileArt::drawLit(px::Shape& shape) {
    shape.clear();
    // A warm orange tile with a white inner ring: unmistakable under a finger.
    shape.fillPolygon(roundedHexagon({0, 0}, kRadius, kCorner), px::Color::hex(0xE8650C),
                      px::Color::hex(0xB84300));
    shape.fillPolygon(roundedHexagon({0, -3}, kRadius - kRim, kCorner - 3),
                      px::Color::hex(0xFFC15C), px::Color::hex(0xFF8A1F));
    shape.strokePolygon(roundedHexagon({0, -3}, kRadius - kRim - 8, kCorner - 5), 6,
                        px::Color::hex(0xFFFFFF, 230));
}

void TileArt::drawBox(px::Shape& shape, double centreX, double w, double h,
                      const TileColours& colours) {
    shape.clear();
    const px::Rect outer{centreX - w / 2, -h / 2, w, h};
    shape.fillRoundRect({outer.x, outer.y + 2, w, h}, 6, px::Color::hex(0x0B1A3A, 60));
    shape.fillRoundRect(outer, 6, colours.rimTop, colours.rimBottom);
    // Starting 2 lower with a height 5 less leaves 2 units of rim above and 3 below.
    shape.fillRoundRect({outer.x + 2, outer.y + 2, w - 4, h - 5}, 4, colours.faceTop,
                        colours.faceBottom);
}

}  // namespace pondrix
