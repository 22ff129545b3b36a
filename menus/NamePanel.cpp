#include "menus/NamePanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/TextInput.h"
#include "engine/Utf8.h"
#include "menus/PanelArt.h"
#include "shell/GGS.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/ScreenStack.h"

namespace pondrix {

namespace {

constexpr double kW = PanelArt::kWidth;
constexpr double kPromptTop = PanelArt::kTitleHeight + 24;
constexpr double kBoxTop = kPromptTop + 34;
constexpr double kBoxX = 24, kBoxW = kW - 2 * kBoxX, kBoxH = 64;
constexpr double kTextX = 18;  // the text's left edge inside the box
constexpr double kTextY = 14;
constexpr double kCaretW = 3, kCaretH = 34;
constexpr double kRefusalTop = kBoxTop + kBoxH + 12;
constexpr double kButtonsTop = kRefusalTop + 36;
constexpr double kButtonH = 56;
constexpr double kHeight = kButtonsTop + kButtonH + 34;
constexpr double kBlinkSeconds = 0.5;
constexpr px::Color kRefusalInk = px::Color::hex(0xB8321E);

}  // namespace

NamePanel::NamePanel(GameContext& game) : OverlayScreen(game) {}

NamePanel::~NamePanel() {
    stopTyping();
}

void NamePanel::buildContent() {
    px::DisplayObject& c = container();
    PanelArt::panel(c, kW, kHeight);
    PanelArt::setText(game_, PanelArt::title(c, game_, kW), kTitle);
    PanelArt::text(c, game_, "txt_prompt", kPrompt, 18, PanelArt::kSoftInk, {0, kPromptTop}, kW,
                   true, px::TextAlign::Center);

    auto& box = c.make<px::DisplayObject>();
    box.name = "mc_box";
    box.x = kBoxX;
    box.y = kBoxTop;
    auto& face = box.make<px::Shape>();
    face.name = "BG";
    face.fillRoundRect({0, 3, kBoxW, kBoxH}, 18, px::Color::hex(0xE6C98A));
    face.fillRoundRect({0, 0, kBoxW, kBoxH}, 18, px::Color::hex(0xC47A12));
    face.fillRoundRect({3, 3, kBoxW - 6, kBoxH - 6}, 15, px::Color::hex(0xFFFFFF),
                       px::Color::hex(0xFFF8E6));
    // The text and caret are clipped to the inside of the box, so a long name scrolls in it.
    // The clip is made after what it clips, so it goes after it too.
    auto& inside = box.make<px::DisplayObject>();
    inside.name = "inside";
    auto& clip = box.make<px::Shape>();
    clip.name = "clip";
    clip.fillRect({8, 3, kBoxW - 16, kBoxH - 6}, px::Color::hex(0xFFFFFF));
    inside.setMask(&clip);
    text_ = &MenuArt::textBox(inside, game_.fonts(), "txt_name", 26, PanelArt::kInk);
    text_->y = kTextY;
    auto& caret = inside.make<px::Shape>();
    caret.name = "mc_caret";
    caret.fillRect({0, 0, kCaretW, kCaretH}, PanelArt::kInk);
    caret.y = (kBoxH - kCaretH) / 2;
    caret_ = &caret;
    MenuArt::untouchable(box);

    refusalText_ = &PanelArt::text(c, game_, "txt_refusal", "", 18, kRefusalInk, {0, kRefusalTop},
                                   kW, true, px::TextAlign::Center);

    const double half = (kW - 60) / 2;
    PanelArt::button(c, game_, "btn_cancel", "CANCEL", {20, kButtonsTop, half, kButtonH},
                     MenuArt::kSlate);
    PanelArt::button(c, game_, "btn_ok", "OK", {40 + half, kButtonsTop, half, kButtonH},
                     MenuArt::kLeaf);
}

void NamePanel::open() {
    OverlayScreen::open();
    setTyped(game_.ggs().offeredName());
    showRefusal("");
    listen(*container().getChildByName("btn_ok"), [this] {
        if (pressAllowed()) confirm();
    });
    listen(*container().getChildByName("btn_cancel"), [this] {
        if (pressAllowed()) startExit();
    });
    px::TextInput& input = game_.runtime().textInput();
    if (!typing_) {
        typing_ = true;
        textListener_ = input.onText().connect([this](const std::string& t) { typedText(t); });
        keyListener_ = input.onEditKey().connect([this](px::EditKey k) { editKey(k); });
    }
    input.start();
    blink();
}

void NamePanel::close() {
    stopTyping();
    // However the panel goes, a sign-in still waiting for its name fails rather than hangs.
    if (game_.ggs().waitingForName()) game_.ggs().cancelSignIn();
    OverlayScreen::close();
}

void NamePanel::exitStarted() {
    stopTyping();
    if (game_.ggs().waitingForName()) game_.ggs().cancelSignIn();
}

void NamePanel::stopTyping() {
    if (blink_ != 0) tasks().cancel(std::exchange(blink_, 0));
    if (!typing_) return;
    typing_ = false;
    px::TextInput& input = game_.runtime().textInput();
    input.onText().disconnect(textListener_);
    input.onEditKey().disconnect(keyListener_);
    input.stop();
}

void NamePanel::setTyped(const std::string& text) {
    typed_ = px::Utf8::clean(text);
    showTyped();
}

std::string NamePanel::confirm() {
    const std::string reason = game_.ggs().completeSignIn(typed_);
    if (!reason.empty()) {
        showRefusal(reason);
        return reason;
    }
    showRefusal("");
    // Closed at once rather than slid out: the screen beneath answers the sign-in (the lobby
    // opens again over it), and a panel still leaving would end up hidden beneath that screen.
    screens().close(ScreenId::Name);
    return {};
}

void NamePanel::typedText(const std::string& text) {
    // Broken bytes never reach the box; past the box's limit typing is ignored.
    std::string more = px::Utf8::clean(text);
    while (!more.empty() && px::Utf8::count(typed_) + px::Utf8::count(more) > kMostTyped)
        more = std::string(px::Utf8::dropLast(more));
    if (more.empty()) return;
    typed_ += more;
    showTyped();
}

void NamePanel::editKey(px::EditKey key) {
    if (key == px::EditKey::Backspace) {
        if (typed_.empty()) return;
        typed_ = std::string(px::Utf8::dropLast(typed_));
        showTyped();
        return;
    }
    // Enter is the OK button.
    if (animating()) return;
    game_.sounds().playButtonSound();
    game_.screens().handle([this] { confirm(); });
}

void NamePanel::showTyped() {
    // Measured as drawn, at exactly the device's pixels (glyph widths change a little with the
    // size they are drawn at, and the caret must meet the last one); the field is a little
    // wider than the text so the last glyph's overhang stays in the picture.
    px::TextField& field = MenuArt::field(*text_);
    field.setHtmlText(MenuArt::escapeMarkup(typed_));
    const double shown = text_->stage() ? std::abs(text_->globalTransform().sx) : game_.scale();
    const double width = typed_.empty() ? 0 : field.widthAt(shown);
    field.fieldWidth = width + 8;
    field.invalidate();
    game_.applySnapText(*text_, std::nullopt, SnapDensity::AsShown);
    // The caret stays inside the box: a text longer than the box slides left to show its end.
    const double room = kBoxW - 2 * kTextX - kCaretW;
    text_->x = kTextX - std::max(0.0, width - room);
    caret_->x = text_->x + width + 1;
    caret_->visible = true;
    blink();
}

void NamePanel::showRefusal(const std::string& reason) {
    refusal_ = reason;
    PanelArt::setText(game_, *refusalText_, MenuArt::escapeMarkup(reason));
}

void NamePanel::blink() {
    // One blink task at a time: each edit starts the caret's cycle again from shown.
    if (blink_ != 0) tasks().cancel(blink_);
    blink_ = tasks().after(kBlinkSeconds, [this] {
        blink_ = 0;
        caret_->visible = !caret_->visible;
        blink();
    });
}

}  // namespace pondrix
