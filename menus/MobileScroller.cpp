/*
 * Turns stage presses into vertical scrolling of a masked clip. A press stops the glide and
 * records where the finger holds the content; moves drag it and take speed samples; a release, or
 * leaving the mask, hands the measured speed to a glide, whose end clears the moving flags. The
 * drag listener lives just from press to release, while the press listener stays as long as
 * scrolling is enabled.
 */
#include "menus/MobileScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/EventLoop.h"
#include "engine/Stage.h"
#include "menus/ScrollContent.h"

namespace pondrix {

MobileScroller::MobileScroller(px::Stage& stage, px::EventLoop& loop, px::Tweener& tweens,
                               ScrollContent& content, px::DisplayObject& mask)
    : stage_(stage), loop_(loop), glides_(tweens), content_(content), masker_(mask) {
    px::Rect own = mask.localBounds();
    bounds_ = {mask.x + own.x * mask.scaleX, mask.y + own.y * mask.scaleY, own.w * mask.scaleX,
               own.h * mask.scaleY};
    content_.setMask(&masker_);
}

MobileScroller::~MobileScroller() {
    // Both listeners capture this, so they must be gone before the object is.
    stopTracking();
    if (pressListener_) stage_.onStagePointer().disconnect(pressListener_);
    content_.setMask(nullptr);
}

void MobileScroller::enableScroller() {
    enable_ = true;
    if (pressListener_) return;
    pressListener_ = stage_.onStagePointer().connect([this](const px::PointerEvent& e) {
        if (e.phase == px::PointerPhase::Press) mouseDownHandler(e);
    });
}

void MobileScroller::disableScroller() {
    enable_ = false;
    if (pressListener_) stage_.onStagePointer().disconnect(pressListener_);
    pressListener_ = 0;
    // A drag under way ends as if the finger were lifted, so its glide still clears the
    // moving flag.
    if (dragListener_) mouseUpHandler();
}

bool MobileScroller::gliding() const {
    return glides_.pending();
}

void MobileScroller::stop() {
    if (!gliding()) return;
    glides_.cancelAll();
    stoppedMoving();
}

double MobileScroller::pointerY(const px::PointerEvent& e) const {
    return masker_.globalToLocal(e.stagePoint).y;
}

bool MobileScroller::outsideMask(const px::PointerEvent& e) const {
    px::Point p = masker_.globalToLocal(e.stagePoint);
    px::Rect own = masker_.localBounds();
    return p.x < own.x || p.x > own.right() || p.y < own.y || p.y > own.bottom();
}

void MobileScroller::mouseDownHandler(const px::PointerEvent& e) {
    if (!enable_) return;
    // Only the scroller's own flag is cleared: the content keeps saying it moves until the
    // glide that follows this touch has ended, so a tap that stops a glide opens nothing.
    isMoving_ = false;
    glides_.cancelAll();
    const double now = loop_.now();
    y1_ = y2_ = content_.y;
    t1_ = t2_ = now;
    yOffset_ = pointerY(e) - content_.y;
    // Content shorter than the mask gives 0, so both limits fall on the top edge and it springs
    // back there. The overlap is measured at the press and kept for the whole drag.
    yOverlap_ = std::max(0.0, content_.height() - bounds_.h);
    // A second press without a release between would otherwise leave two drag listeners.
    stopTracking();
    dragListener_ = stage_.onStagePointer().connect([this](const px::PointerEvent& ev) {
        if (ev.phase == px::PointerPhase::Move)
            mouseMoveHandler(ev);
        else if (ev.phase == px::PointerPhase::Release)
            mouseUpHandler();
    });
}

void MobileScroller::mouseMoveHandler(const px::PointerEvent& e) {
    const double py = pointerY(e);
    // Measures the finger against the content's present place. Held at offset 200 with the content
    // at 100, a finger at 308 is 8 away and nothing moves; at 311 it is 11 away and newY becomes
    // 111.
    if (std::abs(yOffset_ - (py - content_.y)) <= kDragStep) return;
    isMoving_ = true;
    content_.isMoving = true;
    const double top = bounds_.y;
    const double newY = py - yOffset_;
    // Past either end the content moves half as far as the finger.
    if (newY > top)
        content_.y = (newY + top) / 2;
    else if (newY < top - yOverlap_)
        content_.y = (newY + top - yOverlap_) / 2;
    else
        content_.y = newY;
    const double now = loop_.now();
    // The older sample is the start of the speed measurement. With a press at 0 ms and moves at
    // 60, 70 and 80 ms, the samples end as 60 and 70, so a release at 90 ms measures over 30 ms.
    if (now - t2_ > kSampleMs) {
        y2_ = y1_;
        t2_ = t1_;
        y1_ = content_.y;
        t1_ = now;
    }
    if (outsideMask(e)) mouseUpHandler();
    moved();
}

void MobileScroller::mouseUpHandler() {
    stopTracking();
    const double elapsedSec = (loop_.now() - t2_) / 1000.0;
    // A press and release within the same millisecond has no measurable speed: it rests.
    const double velocity = elapsedSec > 0 ? (content_.y - y2_) / elapsedSec : 0;
    const double top = bounds_.y;
    // Even a plain tap runs this glide, because its end is what clears the content's flag. With
    // top 100 and an overlap of 300 the content comes to rest between -200 and 100.
    px::GlideOptions glide;
    glide.velocity = velocity;
    glide.resistance = kResistance;
    glide.min = top - yOverlap_;
    glide.max = top;
    glide.minDuration = 0.3;
    glide.maxDuration = 1;
    glide.overshootTolerance = 1;
    glide.onValue = [this](double v) {
        content_.y = v;
        moved();
    };
    glide.onComplete = [this] { stoppedMoving(); };
    glides_.cancelAll();
    glides_.glide(content_.y, std::move(glide));
}

void MobileScroller::stoppedMoving() {
    isMoving_ = false;
    content_.isMoving = false;
}

void MobileScroller::stopTracking() {
    if (dragListener_) stage_.onStagePointer().disconnect(dragListener_);
    dragListener_ = 0;
}

void MobileScroller::moved() {
    if (onScrollerMove) onScrollerMove();
}

}  // namespace pondrix
