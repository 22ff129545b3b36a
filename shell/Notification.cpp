#include "shell/Notification.h"

#include <algorithm>
#include <cmath>

#include "engine/Shape.h"
#include "engine/TextField.h"
#include "shell/Main.h"

namespace pondrix {

namespace {
// The strip reaches 20 units above the top edge (its resting y), so its top corners are never
// seen and the part on screen is kStripHeight - 20 high.
constexpr double kStripHeight = 88;
constexpr double kCornerRadius = 24;
constexpr double kTextMargin = 24;
}  // namespace

Notification::Notification(Main& main) : Screen(main) {
    visible = false;
    bg_ = &make<px::Shape>();
    bg_->name = "BG";
    drawStrip(480);

    txt_ = &make<px::DisplayObject>();
    txt_->name = "txt";
    txt_->mouseChildren = false;
    field_ = &txt_->make<px::TextField>(main.fonts());
    field_->name = "txt";
    field_->format.size = 24;
    field_->format.bold = true;
    field_->format.color = px::Color::hex(0xFFFFFF);
    field_->format.align = px::TextAlign::Center;
    field_->wordWrap = true;
    field_->fieldWidth = 480 - 2 * kTextMargin;
    field_->visible = false;

    // A press anywhere on the strip takes it away; this listener lives as long as the toast.
    onPointer().connect([this](const px::PointerEvent& e) {
        if (e.phase == px::PointerPhase::Press) dismiss();
    });
}

Notification::~Notification() {
    if (holdTimer_) main_.loop().cancel(holdTimer_);
}

void Notification::drawStrip(double width) {
    bg_->clear();
    // A darker rim under the lower edge, then the body with a soft top-to-bottom gradient and
    // a faint light line just above the rim.
    bg_->fillRoundRect({0, 0, width, kStripHeight + 3}, kCornerRadius, px::Color::hex(0x1E3F8A, 235),
                       px::Color::hex(0x142B63, 235));
    bg_->fillRoundRect({0, 0, width, kStripHeight}, kCornerRadius, px::Color::hex(0x4F86E0, 240),
                       px::Color::hex(0x2F5FC0, 240));
    bg_->fillRoundRect({kCornerRadius, kStripHeight - 5, width - 2 * kCornerRadius, 2}, 1,
                       px::Color::hex(0xFFFFFF, 60));
}

void Notification::setUpScreen() {
    y = kRestY;
    // The strip is redrawn rather than stretched so its corners stay round on wide screens.
    drawStrip(visibleWidth());
    field_->fieldWidth = std::max(1.0, visibleWidth() - 2 * kTextMargin);
    field_->invalidate();
    centerObject(*txt_, "x");
    recordInitialPosition(*this);
}

double Notification::hiddenY() const { return initial(*this).y - height() - 10; }

void Notification::placeText() {
    const double onScreen = kStripHeight + kRestY;
    const double h = txt_->height();
    txt_->y = -kRestY + std::floor((onScreen - h) / 2);
}

void Notification::stopMotion() {
    if (holdTimer_) main_.loop().cancel(holdTimer_);
    holdTimer_ = 0;
    tweens().killTweensOf(*this);
}

void Notification::animateIn(const std::string& text, double delaySec) {
    // On top of everything, also when it is already showing; the first attachment lays it out.
    main_.addChild(*this);
    main_.applySnapText(*txt_, text);
    placeText();
    stopMotion();
    visible = true;
    const Place rest = initial(*this);
    x = rest.x;
    y = hiddenY();
    tweens().to(*this, kSlideSec, {.y = rest.y},
                {.delay = std::max(0.0, delaySec),
                 .ease = px::Ease::EaseOutBack,
                 .onComplete = [this] { arrived(); }});
}

void Notification::arrived() {
    holdTimer_ = main_.loop().callLater(kHoldMs, [this] {
        holdTimer_ = 0;
        slideOut();
    });
}

void Notification::slideOut() {
    tweens().to(*this, kSlideSec, {.y = hiddenY()},
                {.ease = px::Ease::EaseOutBack, .onComplete = [this] { removeFromParent(); }});
}

void Notification::dismiss() {
    y = kRestY;
    stopMotion();
    removeFromParent();
}

}  // namespace pondrix
