#include "menus/HexGlow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Shape.h"

namespace pondrix {

namespace {
constexpr int kBands = 14;
// The share of the backdrop covered right at the cell's edge.
constexpr double kInnerCover = 0.95;
constexpr px::Color kInner = px::Color::hex(0xFFA62E);
constexpr px::Color kOuter = px::Color::hex(0xFFF8EC);
// The warm colour gives way to the pale one within this share of the spread.
constexpr double kWarmShare = 0.9;

px::Color mix(px::Color a, px::Color b, double t, std::uint8_t alpha) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), alpha};
}
}  // namespace

HexGlow::HexGlow(double r, double spread) : px::MovieClip(kFrames, 24) {
    // Drawn as polygons, not as a picture: only the one current cell of a screen glows, so a
    // picture would save little.
    // Nested hexagons, the outermost first: each ring is covered by every band around it, so the
    // bands' opacities are chosen to make the covered share fall smoothly from the cell's edge
    // to nothing. The current cell's orange only where the light is strong, near white where it
    // is faint: a faint warm colour on the blue backdrop would read as olive or grey.
    auto& halo = make<px::Shape>();
    double covered = 0;
    for (int k = 0; k < kBands; ++k) {
        const double t = 1 - (k + 0.5) / kBands;  // 1 at the outer edge, 0 at the cell
        const double target = kInnerCover * (1 - t);
        const double a = 1 - (1 - target) / (1 - covered);
        covered = target;
        halo.fillPolygon(px::Shape::hexagonPoints({0, 0}, r + spread * (kBands - k) / kBands),
                         mix(kOuter, kInner, std::max(0.0, 1 - t / kWarmShare),
                             static_cast<std::uint8_t>(std::lround(255 * a))));
    }
    halo_ = &halo;
    mouseEnabled = false;
    mouseChildren = false;
    onFrame = [this](int f) { look(f); };
    look(1);
    play();
}

void HexGlow::enterFrame(double dtMs) {
    if (visible) px::MovieClip::enterFrame(dtMs);
}

void HexGlow::look(int frame) {
    const double phase = 2 * std::numbers::pi * (frame - 1) / kFrames;
    const double breath = 0.5 + 0.5 * std::sin(phase);
    // A gentle breath: the light by the cell's edge stays strong, so it never greys.
    halo_->alpha = 0.8 + 0.2 * breath;
    halo_->scaleX = halo_->scaleY = 0.98 + 0.02 * breath;
}

}  // namespace pondrix
