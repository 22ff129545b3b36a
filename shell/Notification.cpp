#include "shell/Notification.h"

#include <algorithm>
#include <cmath>

#include "engine/Shape.h"
#include "engine/TextField.h"
#include "shell/DesignSize.h"
#include "shell/GameContext.h"
#include "shell/ScreenStack.h"

namespace pondrix {

namespace {
// The strip reaches 20 units above the top edge (its resting y), so its top corners are never
// seen and the part on screen is kStripHeight - 20 high.
constexpr double kStripHeight = 88;
constexpr double kCornerRadius = 24;
constexpr double kTextMargin = 24;
constexpr double kTextSize = 24;
constexpr double kMinTextSize = 18;
}  // namespace

Notification::Notification(GameContext& game) : Screen(game) {
    visible = false;
    bg_ = &make<px::Shape>();
    bg_->name = "BG";
    drawStrip(kDesignWidth);

    txt_ = &make<px::DisplayObject>();
    txt_->name = "txt";
    txt_->mouseChildren = false;
    field_ = &txt_->make<px::TextField>(game.fonts());
    field_->name = "txt";
    field_->format.size = kTextSize;
    field_->format.bold = true;
    field_->format.color = px::Color::hex(0xFFFFFF);
    field_->format.align = px::TextAlign::Center;
    field_->wordWrap = true;
    field_->fieldWidth = kDesignWidth - 2 * kTextMargin;
    field_->visible = false;
    // A soft shadow under the letters, drawn into the same picture as the text.
    shadow_ = &txt_->make<px::TextField>(game.fonts());
    shadow_->name = "shadow";
    shadow_->format = field_->format;
    shadow_->format.color = px::Color::hex(0x8A4300, 150);
    shadow_->wordWrap = true;
    shadow_->fieldWidth = field_->fieldWidth;
    shadow_->y = 2;
    shadow_->visible = false;
    txt_->setChildIndex(*shadow_, 0);

    // A press anywhere on the strip takes it away; this listener lives as long as the toast.
    onPointer().connect([this](const px::PointerEvent& e) {
        if (e.phase == px::PointerPhase::Press) dismiss();
    });
}

Notification::~Notification() = default;

void Notification::drawStrip(double width) {
    bg_->clear();
    // Honey body with a soft top-to-bottom gradient over a darker rim along its lower edge.
    bg_->fillRoundRect({0, 0, width, kStripHeight + 4}, kCornerRadius, px::Color::hex(0xC86A05),
                       px::Color::hex(0xA85400));
    bg_->fillRoundRect({0, 0, width, kStripHeight}, kCornerRadius, px::Color::hex(0xFFBE45),
                       px::Color::hex(0xF29100));
}

void Notification::setUpScreen() {
    y = kRestY;
    // The strip is redrawn rather than stretched so its corners stay round on wide screens.
    drawStrip(visibleWidth());
    field_->fieldWidth = std::max(1.0, visibleWidth() - 2 * kTextMargin);
    field_->invalidate();
    shadow_->fieldWidth = field_->fieldWidth;
    shadow_->invalidate();
    // Centred by the field's width: the block is as wide as its field whatever the message,
    // and the hidden field does not count in the block's bounds yet.
    txt_->x = std::floor((visibleWidth() - field_->fieldWidth) / 2);
    recordInitialPosition(*this);
}

double Notification::hiddenY() const {
    return initial(*this).y - height() - 10;
}

void Notification::placeText() {
    const double onScreen = kStripHeight + kRestY;
    const double h = txt_->height();
    txt_->y = -kRestY + std::floor((onScreen - h) / 2);
}

void Notification::fitText(const std::string& text) {
    // The largest size, down to a floor, at which the message stays on one line; a message
    // still too long at the floor wraps.
    shadow_->fieldWidth = 0;
    shadow_->wordWrap = false;
    shadow_->setHtmlText(text);
    double size = kTextSize;
    for (; size > kMinTextSize; size -= 1) {
        shadow_->format.size = size;
        shadow_->invalidate();
        if (shadow_->contentBounds().w <= field_->fieldWidth) break;
    }
    field_->format.size = shadow_->format.size = size;
    field_->invalidate();
    shadow_->fieldWidth = field_->fieldWidth;
    shadow_->wordWrap = true;
    shadow_->invalidate();
}

void Notification::stopMotion() {
    tasks().cancelAll();
}

void Notification::animateIn(const std::string& text, double delaySec) {
    // On top of everything, also when it is already showing; the first attachment lays it out.
    attachOnTop();
    // The shadow is shown only while the picture is taken (a text equal to the one shown
    // keeps the picture it has, shadow included).
    fitText(text);
    shadow_->visible = true;
    game_.applySnapText(*txt_, text);
    shadow_->visible = false;
    placeText();
    stopMotion();
    visible = true;
    const Place rest = initial(*this);
    x = rest.x;
    y = hiddenY();
    tasks().to(*this, kSlideSec, {.y = rest.y},
               {.delay = std::max(0.0, delaySec),
                .ease = px::Ease::EaseOutBack,
                .onComplete = [this] { arrived(); }});
}

void Notification::arrived() {
    tasks().after(kHoldSec, [this] { slideOut(); });
}

void Notification::slideOut() {
    tasks().to(*this, kSlideSec, {.y = hiddenY()},
               {.ease = px::Ease::EaseOutBack, .onComplete = [this] { removeFromParent(); }});
}

void Notification::dismiss() {
    y = kRestY;
    stopMotion();
    removeFromParent();
}

}  // namespace pondrix
