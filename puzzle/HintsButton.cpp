/*
 * Draws a rounded button from layered shapes in fixed design units and keeps a caption centred in
 * the space right of its icon. The constructor builds the parts once; setCaption then changes only
 * the caption's text and position.
 */
#include "puzzle/HintsButton.h"

#include <cmath>

#include "engine/ArtLibrary.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/VectorImage.h"
#include "puzzle/PlayfieldHost.h"

namespace pondrix {

namespace {
constexpr double kIcon = 38;
}

HintsButton::HintsButton(PlayfieldHost& host) : host_(host) {
    name = "hintsBtn";
    mouseChildren = false;
    auto& body = make<px::Shape>();
    body.name = "body";
    // Half the height rounds the ends fully: 58 / 2 = 29.
    const double r = kHeight / 2;
    body.fillRoundRect({0, 4, kWidth, kHeight}, r, px::Color::hex(0x0B1A3A, 70));
    body.fillRoundRect({0, 0, kWidth, kHeight}, r, px::Color::hex(0xD9771A),
                       px::Color::hex(0xB0520A));
    body.fillRoundRect({3, 2, kWidth - 6, kHeight - 8}, r - 3, px::Color::hex(0xFFC65A),
                       px::Color::hex(0xF59A27));
    body.fillRoundRect({16, 5, kWidth - 32, kHeight / 2 - 6}, (kHeight / 2 - 6) / 2,
                       px::Color::hex(0xFFFFFF, 90), px::Color::hex(0xFFFFFF, 10));

    auto& icon = make<px::VectorImage>(host.art().svg("hint"), kIcon, kIcon);
    icon.name = "icon";
    icon.x = 12;
    icon.y = (kHeight - 4 - kIcon) / 2;
    icon_ = &icon;

    auto& part = make<px::DisplayObject>();
    part.name = "mc_txt";
    auto& field = part.make<px::TextField>(host.fonts());
    // caption() finds the field by this name and returns an empty string without it.
    field.name = "txt";
    field.format.size = 21;
    field.format.bold = true;
    field.format.color = px::Color::hex(0xFFFFFF);
    caption_ = &part;
}

void HintsButton::setCaption(const std::string& text) {
    host_.applySnapText(*caption_, text);
    px::Rect b = caption_->localBounds();
    const double left = icon_->x + kIcon + 4;
    // The bounds are taken after the text is set, since the width decides the place. The span runs
    // from 12 + 38 + 4 = 54 to 230 - 12 = 218, so a caption 100 wide starts at 54 + (164 - 100) /
    // 2 = 86; one wider than 164 spreads left towards the icon.
    caption_->x = std::floor(left + (kWidth - 12 - left - b.w) / 2);
    caption_->y = std::floor((kHeight - 4 - b.h) / 2);
}

std::string HintsButton::caption() const {
    const px::DisplayObject* field = caption_->getChildByName("txt");
    return field ? field->plainText() : std::string();
}

}  // namespace pondrix
