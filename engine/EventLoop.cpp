/*
 * Runs callbacks from a millisecond clock that its caller moves. Each frame empties the posted
 * list, then works through tasks_, then emits the frame signal; advance is a series of such
 * frames. Wall time is derived from now_ until a system clock is installed.
 */
#include "engine/EventLoop.h"

#include <algorithm>
#include <limits>

#include "engine/FrameRate.h"

namespace px {

EventLoop::EventLoop(std::int64_t wallClockStartMs) : wallStart_(wallClockStartMs) {}

std::int64_t EventLoop::wallClockMs() const {
    if (systemClock_) return systemClock_() + systemOffset_;
    return wallStart_ + static_cast<std::int64_t>(now_);
}

void EventLoop::followSystemClock(std::function<std::int64_t()> systemMs) {
    // Read before systemClock_ changes, because wallClockMs chooses its source by it. A reading of
    // 5000 against a system time of 8000 gives offset -3000, so the clock continues from 5000.
    const std::int64_t wall = wallClockMs();
    systemClock_ = std::move(systemMs);
    systemOffset_ = wall - systemClock_();
}

TaskId EventLoop::callLater(double delayMs, std::function<void()> fn) {
    TaskId id = ++lastId_;
    tasks_.emplace(id, Task{now_ + std::max(0.0, delayMs), id, std::move(fn)});
    return id;
}

bool EventLoop::cancel(TaskId id) {
    return tasks_.erase(id) != 0;
}

void EventLoop::post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

void EventLoop::frame(double newNowMs) {
    double previous = now_;
    newNowMs = std::max(newNowMs, now_);

    std::vector<std::function<void()>> posted;
    // Work posted by these callbacks lands in the emptied list and waits for the next frame.
    posted.swap(posted_);
    for (auto& fn : posted) fn();

    // Run due calls one at a time, earliest first, so a call may cancel or add others.
    for (;;) {
        auto best = tasks_.end();
        for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
            if (it->second.due > newNowMs) continue;
            if (best == tasks_.end() || it->second.due < best->second.due ||
                (it->second.due == best->second.due && it->second.order < best->second.order)) {
                best = it;
            }
        }
        if (best == tasks_.end()) break;
        // The clock stops at each due time: in a frame from 100 to 150, a call due at 110 that
        // schedules 20 ms more gets 130, still within this frame.
        now_ = std::max(now_, best->second.due);
        auto fn = std::move(best->second.fn);
        tasks_.erase(best);
        fn();
    }
    now_ = newNowMs;
    frameSignal_.emit(now_ - previous);
}

void EventLoop::advance(double ms) {
    const double step = kFrameMs;
    double target = now_ + ms;
    while (now_ + step < target - 1e-9) frame(now_ + step);
    frame(target);
}

}  // namespace px
