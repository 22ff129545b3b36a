/*
 * Shows a start value, waits on the tween clock, then lets a repeating timer add one hundredth per
 * tick. The wait and the timer follow each other, so stop and running have to cover both.
 */
#include "puzzle/IqCounter.h"

#include <cmath>

#include "engine/Timer.h"
#include "puzzle/QuestCompletion.h"

namespace pondrix {

IqCounter::Plan IqCounter::plan(long fromHundredths, long toHundredths, double durationSec) {
    Plan p;
    p.steps = static_cast<int>(toHundredths - fromHundredths);
    // From 150 to 165 is 15 steps of 1500 / 15 = 100 ms; 7 steps give 214.29 ms. With no steps the
    // tick stays 0, which avoids dividing by zero.
    if (p.steps > 0) p.tickMs = std::round(durationSec * 1000 / p.steps * 100) / 100;
    return p;
}

IqCounter::IqCounter(px::EventLoop& loop, px::Tweener& tweens,
                     std::function<void(const std::string&)> show)
    : show_(std::move(show)), timer_(std::make_unique<px::Timer>(loop, 1.0)), startDelay_(tweens) {
    timer_->onTick = [this] { display(from_ + timer_->currentCount()); };
}

IqCounter::~IqCounter() {
    stop();
}

void IqCounter::start(long fromHundredths, long toHundredths) {
    stop();
    Plan p = plan(fromHundredths, toHundredths);
    // An end value below the start also lands here and shows without counting down.
    if (p.steps <= 0) {
        display(toHundredths);
        return;
    }
    from_ = fromHundredths;
    display(fromHundredths);
    timer_->setDelay(p.tickMs / 1000);
    timer_->setRepeatCount(p.steps);
    timer_->reset();
    startDelay_.after(kStartDelaySec, [this] { timer_->start(); });
}

void IqCounter::stop() {
    startDelay_.cancelAll();
    timer_->stop();
}

bool IqCounter::running() const {
    return startDelay_.pending() || timer_->running();
}

void IqCounter::display(long hundredths) {
    shown_ = QuestCompletion::twoDecimals(hundredths);
    if (show_) show_(shown_);
}

}  // namespace pondrix
