#include "menus/HexGlow.h"

#include <cmath>
#include <numbers>

#include "engine/Shape.h"

namespace pondrix {

HexGlow::HexGlow(double r, double spread) : px::MovieClip(kFrames, 24) {
    // Drawn as polygons, not as a picture: only the one current cell of a screen glows, so a
    // picture would save little.
    auto& halo = make<px::Shape>();
    const std::uint8_t alphas[] = {70, 110, 160, 220};
    for (int i = 0; i < 4; ++i)
        halo.fillPolygon(px::Shape::hexagonPoints({0, 0}, r + spread * (4 - i) / 4),
                         px::Color::hex(0xFFE45C, alphas[i]));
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
    halo_->alpha = 0.6 + 0.4 * breath;
    halo_->scaleX = halo_->scaleY = 0.96 + 0.04 * breath;
}

}  // namespace pondrix
