#pragma once
// A repeating timer on the loop's clock, with a repeat count.

#include <functional>

#include "engine/EventLoop.h"

namespace px {

/// Ticks every delayMs while running; stops by itself after repeatCount ticks (0: never).
class Timer {
public:
    /// The loop must outlive the timer.
    Timer(EventLoop& loop, double delayMs, int repeatCount = 0);
    ~Timer();

    /// Starts ticking; the first tick comes a full delay later. Does nothing while running.
    void start();
    /// Stops ticking and keeps the count.
    void stop();
    /// Stops ticking and sets the count back to 0.
    void reset();
    bool running() const { return task_ != 0; }
    /// Ticks so far since the last reset.
    int currentCount() const { return count_; }
    double delay() const { return delayMs_; }
    void setDelay(double delayMs) { delayMs_ = delayMs; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n; }

    std::function<void()> onTick;      ///< every tick
    std::function<void()> onComplete;  ///< after the last of repeatCount ticks

private:
    void schedule();
    EventLoop& loop_;
    double delayMs_;
    int repeatCount_;
    int count_ = 0;
    TaskId task_ = 0;
};

}  // namespace px
