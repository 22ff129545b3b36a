/*
 * Builds both looks of a slot's letter box up front, the empty one on frame 1 and the honey one on
 * frame 2, with one letter picture over them. After that a change of state touches only the
 * letter's opacity and the frame, so nothing is redrawn.
 */
#include "puzzle/LetterItemBottom.h"

#include <cctype>

#include "engine/Shape.h"
#include "engine/TextField.h"
#include "puzzle/PlayfieldHost.h"
#include "puzzle/TileArt.h"

namespace pondrix {

namespace {
TileColours emptyBox() {
    return {px::Color::hex(0x8FA9D6), px::Color::hex(0x7390C4), px::Color::hex(0xF4F8FF),
            px::Color::hex(0xD9E5F7)};
}
}  // namespace

LetterItemBottom::LetterItemBottom(PlayfieldHost& host, int index, char letterIn)
    : px::MovieClip(2, 0),
      i(index),
      letter(static_cast<char>(std::toupper(static_cast<unsigned char>(letterIn)))) {
    name = "letter_" + std::to_string(index);
    mouseEnabled = false;
    mouseChildren = false;
    TileArt::drawBox(frameLayer(1).make<px::Shape>(), kCentreX, kWidth, kHeight, emptyBox());
    TileArt::drawBox(frameLayer(2).make<px::Shape>(), kCentreX, kWidth, kHeight, TileArt::honey());

    auto& part = make<px::DisplayObject>();
    part.name = "mc_text";
    auto& field = part.make<px::TextField>(host.fonts());
    field.name = "txt";
    field.format.size = 20;
    field.format.bold = true;
    field.format.color = TileArt::letterColour();
    host.applySnapText(part, std::string(1, letter));
    // Measured after the snapshot, since the bounds follow the letter's own width: 12 wide gives x
    // = -3 - 6 = -9.
    px::Rect b = part.localBounds();
    part.x = kCentreX - b.w / 2;
    part.y = -b.h / 2 + 1;
    // The test build's 0.4 stays below the 1 that revealed() asks for, so a faint letter still
    // counts as hidden.
    part.alpha = host.testMode() ? 0.4 : 0;
    text_ = &part;
}

void LetterItemBottom::showFound() {
    reveal();
    gotoAndStop(2);
}

}  // namespace pondrix
