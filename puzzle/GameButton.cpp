/*
 * Draws a rounded button once, in its constructor, as one shape of stacked layers with a centred
 * icon on top.
 */
#include "puzzle/GameButton.h"

#include <cmath>

#include "engine/ArtLibrary.h"
#include "engine/Shape.h"
#include "engine/VectorImage.h"

namespace pondrix {

ButtonPalette ButtonPalette::sky() {
    return {px::Color::hex(0xF4FAFF), px::Color::hex(0xB9DDFB), px::Color::hex(0x4E8FD1),
            px::Color::hex(0x2E5F9E)};
}

GameButton::GameButton(px::ArtLibrary& art, double w, double h, const ButtonPalette& palette,
                       const std::string& icon) {
    mouseChildren = false;  // the button takes the touch, whichever of its parts is hit
    const double r = h / 2;
    auto& body = make<px::Shape>();
    body.name = "body";
    // Later fills cover earlier ones: the edge sits 4 units lower than the rim, so only its lower
    // part shows.
    body.fillRoundRect({0, 4, w, h - 4}, r, palette.edge);  // the drop edge below
    body.fillRoundRect({0, 0, w, h - 4}, r, palette.rim);
    body.fillRoundRect({3, 3, w - 6, h - 10}, r - 3, palette.top, palette.bottom);
    body.fillRoundRect({r * 0.6, 6, w - r * 1.2, (h - 10) * 0.28}, (h - 10) * 0.14,
                       px::Color::hex(0xFFFFFF, 110));  // the shine

    // The 4 units of the drop edge are left out, so the icon centres on the face. With h 60 it is
    // 40.32 units high and starts at y 7.
    const double iconSize = (h - 4) * 0.72;
    auto& image = make<px::VectorImage>(art.svg(icon), iconSize, iconSize);
    image.name = "icon";
    image.x = std::floor((w - iconSize) / 2);
    image.y = std::floor((h - 4 - iconSize) / 2);
}

}  // namespace pondrix
