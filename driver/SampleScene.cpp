/*
 * Builds a fixed picture from shapes and text fields: a gradient background, one letter tile, a
 * button with a caption and a line of text. Each part is made by its parent and placed in that
 * parent's coordinates, with the background added first so that the rest lies over it.
 */
#include "driver/SampleScene.h"

#include <string>

#include "engine/Shape.h"
#include "engine/TextField.h"
#include "shell/DesignSize.h"

namespace pondrix {

px::DisplayObject& SampleScene::addTile(px::DisplayObject& parent, px::FontLibrary& fonts,
                                        char letter, double x, double y, double radius) {
    auto& tile = parent.make<px::DisplayObject>();
    tile.x = x;
    tile.y = y;
    auto& rim = tile.make<px::Shape>();
    rim.fillPolygon(px::Shape::hexagonPoints({0, 0}, radius), px::Color::hex(0xC98A1B));
    auto& face = tile.make<px::Shape>();
    // The face is 4 smaller than the rim and sits 2 higher, so a tile of radius 60 gets a face of
    // radius 56 and a thicker lower edge.
    face.fillPolygon(px::Shape::hexagonPoints({0, -2}, radius - 4), px::Color::hex(0xFFE7A3),
                     px::Color::hex(0xF6C54E));
    auto& label = tile.make<px::TextField>(fonts);
    label.format.size = radius * 0.9;
    label.format.bold = true;
    label.format.color = px::Color::hex(0x6B3E0A);
    label.setText(std::string(1, letter));
    // Measured only after the format and text are set, since both decide the size that centres the
    // letter on the tile's origin.
    px::Rect b = label.contentBounds();
    label.x = -b.w / 2;
    label.y = -b.h / 2 - 2;
    return tile;
}

void SampleScene::build(px::DisplayObject& parent, px::FontLibrary& fonts) {
    auto& bg = parent.make<px::Shape>();
    bg.fillRect({0, 0, kDesignWidth, kDesignHeight}, px::Color::hex(0x3A66B5),
                px::Color::hex(0x1B2F63));

    addTile(parent, fonts, 'P', 240, 200, 60);

    auto& button = parent.make<px::DisplayObject>();
    button.x = 120;
    button.y = 340;
    auto& shadow = button.make<px::Shape>();
    shadow.fillRoundRect({0, 6, 240, 70}, 35, px::Color::hex(0x1E7A3A));
    auto& body = button.make<px::Shape>();
    body.fillRoundRect({0, 0, 240, 70}, 35, px::Color::hex(0x6EE08F), px::Color::hex(0x2FB45A));
    auto& caption = button.make<px::TextField>(fonts);
    caption.format.size = 30;
    caption.format.bold = true;
    caption.setText("PLAY");
    px::Rect cb = caption.contentBounds();
    // Centres the caption in the 240 by 70 body: one 100 wide starts at x 70.
    caption.x = (240 - cb.w) / 2;
    caption.y = (70 - cb.h) / 2;

    auto& text = parent.make<px::TextField>(fonts);
    text.format.size = 26;
    text.fieldWidth = 440;
    text.format.align = px::TextAlign::Center;
    text.x = 20;
    text.y = 470;
    text.setHtmlText("Find every <font color=\"#F3AE0F\"><b>hidden</b></font> word!");
}

}  // namespace pondrix
