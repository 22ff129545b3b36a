#include "puzzle/GameButton.h"

#include <algorithm>
#include <cmath>

#include "engine/ArtLibrary.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/VectorImage.h"

namespace pondrix {

ButtonPalette ButtonPalette::honey() {
    return {px::Color::hex(0xFFE58A), px::Color::hex(0xFFAA22), px::Color::hex(0xD98A10),
            px::Color::hex(0xA8650A)};
}

ButtonPalette ButtonPalette::sky() {
    return {px::Color::hex(0xF4FAFF), px::Color::hex(0xB9DDFB), px::Color::hex(0x4E8FD1),
            px::Color::hex(0x2E5F9E)};
}

GameButton::GameButton(px::ArtLibrary& art, px::FontLibrary& fonts, double w, double h,
                       const ButtonPalette& palette, const std::string& icon, bool caption) {
    mouseChildren = false;  // the button takes the touch, whichever of its parts is hit
    const double r = h / 2;
    auto& body = make<px::Shape>();
    body.name = "body";
    body.fillRoundRect({0, 4, w, h - 4}, r, palette.edge);  // the drop edge below
    body.fillRoundRect({0, 0, w, h - 4}, r, palette.rim);
    body.fillRoundRect({3, 3, w - 6, h - 10}, r - 3, palette.top, palette.bottom);
    body.fillRoundRect({r * 0.6, 6, w - r * 1.2, (h - 10) * 0.28}, (h - 10) * 0.14,
                       px::Color::hex(0xFFFFFF, 110));  // the shine

    const double iconSize = (h - 4) * 0.72;
    auto& image = make<px::VectorImage>(art.svg(icon), iconSize, iconSize);
    image.name = "icon";
    image.y = std::floor((h - 4 - iconSize) / 2);
    image.x = caption ? r * 0.45 : std::floor((w - iconSize) / 2);
    if (!caption) return;

    captionLeft_ = image.x + iconSize + 4;
    captionWidth_ = std::max(0.0, w - captionLeft_ - r * 0.5);
    auto& part = make<px::DisplayObject>();
    part.name = "txt";
    part.x = captionLeft_;
    auto& field = part.make<px::TextField>(fonts);
    field.name = "txt";
    field.format.size = 22;
    field.format.bold = true;
    field.format.color = px::Color::hex(0x6B3E0A);
    field.format.align = px::TextAlign::Center;
    field.fieldWidth = captionWidth_;
    field.visible = false;
    caption_ = &part;
}

}  // namespace pondrix
