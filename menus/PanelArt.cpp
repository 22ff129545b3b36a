/*
 * Builds the panels' parts as display objects under a given parent, leaving the caller to wire up
 * presses. Faces are painted shapes, while texts go through setText, which snapshots them through
 * the game context. Parts are found again by their child names, so names such as "label" and "BG"
 * are part of how the pieces work together.
 */
#include "menus/PanelArt.h"

#include <cmath>

#include "engine/ArtLibrary.h"
#include "engine/MovieClip.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/VectorImage.h"
#include "menus/MainButton.h"
#include "menus/MainButtonTint.h"
#include "shell/GameContext.h"

namespace pondrix {

namespace {

// Paints from back to front: shadow, rim, cream face, then title band. It clears the shape first,
// so the same shape can be painted again at another size.
void drawPanel(px::Shape& s, double w, double h) {
    s.clear();
    s.fillRoundRect({0, 8, w, h}, 30, px::Color::hex(0x0A1430, 120));
    s.fillRoundRect({0, 0, w, h}, 30, px::Color::hex(0xC47A12));
    s.fillRoundRect({5, 5, w - 10, h - 10}, 26, px::Color::hex(0xFFFDF4), px::Color::hex(0xFFF1CC));
    // The title band, honey like the bars' edge.
    s.fillRoundRect({5, 5, w - 10, PanelArt::kTitleHeight}, 26, px::Color::hex(0xFFD766),
                    px::Color::hex(0xF2A51F));
    // Squares off the band's rounded lower corners. With a title height of 76 the band runs from 5
    // to 81 and this strip from 55 to 81, in the gradient's bottom colour so that it blends in;
    // the dark line then starts at 81.
    s.fillRect({5, PanelArt::kTitleHeight - 21, w - 10, 26}, px::Color::hex(0xF2A51F));
    s.fillRect({5, PanelArt::kTitleHeight + 5, w - 10, 3}, px::Color::hex(0xC47A12));
}

}  // namespace

px::Shape& PanelArt::panel(px::DisplayObject& parent, double w, double h) {
    auto& s = parent.make<px::Shape>();
    s.name = "panel";
    drawPanel(s, w, h);
    return s;
}

// Repaints the existing shape rather than adding a new one, so it keeps its place among the
// parent's children. The band's height does not depend on h, so a title and close button stay
// where they are.
void PanelArt::resize(px::Shape& panel, double w, double h) {
    drawPanel(panel, w, h);
}

// The box is returned without text; the caller fills it with setText. Equal margins of 60 keep it
// centred: a panel 440 wide gets a field of 320.
px::DisplayObject& PanelArt::title(px::DisplayObject& parent, GameContext& game, double w) {
    auto& box = MenuArt::textBox(parent, game.fonts(), "title", 30, px::Color::hex(0xFFFFFF));
    px::TextField& f = MenuArt::field(box);
    f.format.align = px::TextAlign::Center;
    f.fieldWidth = w - 120;
    f.invalidate();
    box.x = 60;
    box.y = 22;
    return box;
}

px::DisplayObject& PanelArt::closeButton(px::DisplayObject& parent, GameContext& game, double w) {
    constexpr double d = 54;
    auto& button = parent.make<MainButton>();
    button.name = "backBtn";
    auto& face = button.make<px::Shape>();
    // The disc is drawn about its own centre, so it is moved by half its diameter to make the
    // button's origin its top left corner.
    face.x = face.y = d / 2;
    MenuArt::disc(face, d, MenuArt::kSky);
    auto& cross = MenuArt::picture(button, game.art(), "close", d * 0.5, d * 0.5);
    cross.x = cross.y = d * 0.25;
    button.x = w - d - 14;
    button.y = 12;
    return button;
}

MainButtonTint& PanelArt::row(px::DisplayObject& parent, const std::string& name, double w,
                              double h) {
    auto& row = parent.make<MainButtonTint>();
    row.name = name;
    // Frame 1 is the resting face and frame 2 the pressed one. The resting face covers the full w
    // x h, while the wash is inset: a 400 x 60 row shows it at 384 x 56.
    auto& bg = row.make<px::MovieClip>(2, 0);
    bg.name = "BG";
    // A transparent face still takes the press; the pressed frame is a soft honey wash.
    bg.frameLayer(1).make<px::Shape>().fillRect({0, 0, w, h}, px::Color::hex(0xFFFFFF, 1));
    bg.frameLayer(2).make<px::Shape>().fillRoundRect({8, 2, w - 16, h - 4}, 14,
                                                     px::Color::hex(0xFFD766, 140));
    return row;
}

px::DisplayObject& PanelArt::icon(px::DisplayObject& parent, GameContext& game,
                                  const std::string& art, px::Point centre, double d) {
    auto& gr = parent.make<px::DisplayObject>();
    gr.name = "gr";
    auto& disc = gr.make<px::Shape>();
    MenuArt::disc(disc, d, MenuArt::kSky);
    auto& picture = MenuArt::picture(gr, game.art(), art, d * 0.6, d * 0.6);
    // Centres the picture on the disc's origin: for d = 50 it is 30 wide and starts at -15.
    picture.x = picture.y = -d * 0.3;
    MenuArt::untouchable(gr);
    gr.x = centre.x;
    gr.y = centre.y;
    return gr;
}

px::DisplayObject& PanelArt::text(px::DisplayObject& parent, GameContext& game,
                                  const std::string& name, const std::string& text, double size,
                                  px::Color color, px::Point at, double width, bool bold,
                                  px::TextAlign align) {
    auto& box = MenuArt::textBox(parent, game.fonts(), name, size, color, bold);
    // A field wider than its text keeps the last glyph's overhang inside the snapshot.
    MenuArt::field(box).fieldWidth = width;
    // Width and alignment are set before setText, because that call takes the snapshot.
    MenuArt::field(box).format.align = align;
    box.x = at.x;
    box.y = at.y;
    setText(game, box, text);
    return box;
}

px::DisplayObject& PanelArt::button(px::DisplayObject& parent, GameContext& game,
                                    const std::string& name, const std::string& label,
                                    px::Rect area, const FacePalette& colours) {
    auto& button = parent.make<MainButton>();
    button.name = name;
    MenuArt::pill(button.make<px::Shape>(), area.w, area.h, colours);
    auto& box =
        MenuArt::textBox(button, game.fonts(), "label", area.h * 0.42, px::Color::hex(0xFFFFFF));
    px::TextField& f = MenuArt::field(box);
    f.format.align = px::TextAlign::Center;
    f.fieldWidth = area.w;
    f.invalidate();
    // Text size and offset both follow the button's height: at 56 the text is 23.52 high and
    // starts at 12, rounded to a whole unit.
    box.y = std::round(area.h * 0.22);
    setText(game, box, label);
    button.x = area.x;
    button.y = area.y;
    return button;
}

// Accepts either a button, whose text sits in its "label" child, or a text box itself. Text that
// may hold markup characters is escaped by the caller first, as NamePanel::showRefusal does.
void PanelArt::setText(GameContext& game, px::DisplayObject& part, const std::string& text) {
    if (px::DisplayObject* label = part.getChildByName("label")) {
        game.applySnapText(*label, text);
        return;
    }
    game.applySnapText(part, text);
}

}  // namespace pondrix
