#pragma once
// A repeating timer on the loop's clock, with a repeat count.

#include <functional>
#include <memory>

#include "engine/EventLoop.h"

namespace px {

/// Ticks every delaySec seconds while running; stops by itself after repeatCount ticks (0: never).
///
/// Ticks keep to the loop's clock without drifting: after a long frame the ticks that came due
/// during it all run in that frame. Delays below 1 ms count as 1 ms, so a timer can never hold
/// the loop in one frame for ever. onTick may stop, reset or start the timer, change its
/// figures, or destroy it. After the last tick onComplete runs, unless onTick started or reset
/// the timer again. A completed timer started without a reset ticks once more and completes.
class Timer {
public:
    /// The loop must outlive the timer.
    Timer(EventLoop& loop, double delaySec, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Starts ticking; the first tick comes a full delay later. Does nothing while running.
    void start();
    /// Stops ticking and keeps the count.
    void stop();
    /// Stops ticking and sets the count back to 0.
    void reset();
    /// Whether a tick is waiting.
    bool running() const { return task_ != 0; }
    /// Ticks so far since the last reset.
    int currentCount() const { return count_; }
    /// Seconds between ticks.
    double delay() const { return delaySec_; }
    /// Changes the time between ticks, in seconds.
    void setDelay(double delaySec) { delaySec_ = delaySec; }
    /// Ticks before the timer stops by itself (0: never).
    int repeatCount() const { return repeatCount_; }
    /// Changes how many ticks the timer runs (0: for ever).
    void setRepeatCount(int n) { repeatCount_ = n; }

    std::function<void()> onTick;      ///< every tick
    std::function<void()> onComplete;  ///< after the last of repeatCount ticks

private:
    void schedule();
    /// One tick: counts, plans the next one or completes.
    void tick();
    EventLoop& loop_;
    double delaySec_;
    int repeatCount_;
    int count_ = 0;
    TaskId task_ = 0;
    unsigned restarts_ = 0;  ///< bumped by start and reset, so a tick can tell it was overtaken
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);  ///< lets a tick outlive the timer
};

}  // namespace px
