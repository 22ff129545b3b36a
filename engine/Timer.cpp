#include "engine/Timer.h"

#include <algorithm>

namespace px {

Timer::Timer(EventLoop& loop, double delaySec, int repeatCount)
    : loop_(loop), delaySec_(delaySec), repeatCount_(repeatCount) {}

Timer::~Timer() {
    if (task_) loop_.cancel(task_);
}

void Timer::start() {
    if (running()) return;
    ++restarts_;
    schedule();
}

void Timer::stop() {
    if (!task_) return;
    loop_.cancel(task_);
    task_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
    ++restarts_;
}

void Timer::schedule() {
    // max() also turns a NaN delay into 1 ms.
    task_ = loop_.callLater(std::max(1.0, delaySec_ * 1000), [this] { tick(); });
}

void Timer::tick() {
    task_ = 0;
    ++count_;
    bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    // The next tick is planned before onTick runs, so that a stop() in onTick cancels it.
    if (!last) schedule();
    unsigned restarts = restarts_;
    std::weak_ptr<char> alive = alive_;
    // Copies: onTick may destroy the timer, and with it these members.
    if (auto fn = onTick) fn();
    if (alive.expired() || !last || restarts != restarts_) return;
    if (auto fn = onComplete) fn();
}

}  // namespace px
