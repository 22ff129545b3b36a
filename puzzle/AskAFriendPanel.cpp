/*
 * Draws a card with two fixed texts, a close button and an ask button, and runs the callback given
 * to the constructor when the ask button is pressed. buildContent makes the parts and stores the
 * ask button's address; open then attaches the listener through that pointer, which is null until
 * the content has been built. The press handler only runs the callback, so asking does not close
 * the panel.
 */
#include "puzzle/AskAFriendPanel.h"

#include "engine/Shape.h"
#include "puzzle/GameButton.h"
#include "shell/GameContext.h"
#include "shell/GoogleAnalytics.h"
#include "shell/TextPart.h"

namespace pondrix {

namespace {
constexpr double kPanelW = 400, kPanelH = 330;
constexpr double kButton = 56;
constexpr double kAskW = 220, kAskH = 64;
}  // namespace

AskAFriendPanel::AskAFriendPanel(GameContext& game, std::function<void()> ask)
    : OverlayScreen(game), ask_(std::move(ask)) {}

void AskAFriendPanel::buildContent() {
    px::DisplayObject& box = container();
    auto& card = box.make<px::Shape>();
    card.name = "card";
    // The card's own outline moved 6 units down and painted first, so that it shows as a rim below
    // the card.
    card.fillRoundRect({0, 6, kPanelW, kPanelH}, 28, px::Color::hex(0x10224F, 160));
    card.fillRoundRect({0, 0, kPanelW, kPanelH}, 28, px::Color::hex(0x3D6CC4),
                       px::Color::hex(0x23438E));
    card.fillRoundRect({6, 6, kPanelW - 12, 70}, 22, px::Color::hex(0xFFFFFF, 30));

    auto text = [&](const char* partName, double size, double top, const std::string& value) {
        px::TextFormat format = TextPart::bold(size, px::Color::hex(0xFFFFFF));
        format.align = px::TextAlign::Center;
        format.leading = 4;
        auto& part = TextPart::make(box, game_.fonts(), partName, format);
        px::TextField& field = TextPart::field(part);
        // Leaves 30 units free on either side: the field is 400 - 60 = 340 wide and starts at x
        // 30.
        field.fieldWidth = kPanelW - 60;
        field.wordWrap = true;
        field.setText(value);
        part.x = 30;
        part.y = top;
        return &part;
    };
    // The title is emptied on first showing; the two texts are shown as drawn.
    px::DisplayObject* title = text("title", 30, 22, "");
    px::DisplayObject* txt1 = text("txt1", 28, 40, kText1);
    px::DisplayObject* txt2 = text("txt2", 20, 100, kText2);
    game_.applySnapText(*title, "");
    game_.applySnapText(*txt1);
    game_.applySnapText(*txt2);

    auto& back = box.adopt(
        std::make_unique<GameButton>(game_.art(), kButton, kButton, ButtonPalette::sky(), "close"));
    back.name = "backBtn";
    // Hangs the button over the corner: 400 - 56 + 12 = 356, so its right edge is at 412, 12 units
    // past the card.
    back.x = kPanelW - kButton + 12;
    back.y = -12;
    auto& askButton = box.adopt(
        std::make_unique<GameButton>(game_.art(), kAskW, kAskH, ButtonPalette::sky(), "share"));
    askButton.name = "askAFriendBtn";
    askButton.x = (kPanelW - kAskW) / 2;
    askButton.y = kPanelH - kAskH - 34;
    askBtn_ = &askButton;
}

void AskAFriendPanel::open() {
    OverlayScreen::open();
    listen(*askBtn_, [this] {
        // Calling an empty std::function throws, so a panel built without a callback ignores the
        // press.
        if (pressAllowed() && ask_) ask_();
    });
    game_.analytics().screenView("AskAFriendScreen");
}

}  // namespace pondrix
