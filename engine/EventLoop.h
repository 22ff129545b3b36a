#pragma once
// The single-threaded clock of the game: delayed calls, frame listeners and work posted
// from completions, all run from frame(). In the window the clock follows real time; in
// headless runs the caller advances it.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Signal.h"

namespace px {

/// Identifies a delayed call, for cancelling it.
using TaskId = std::uint64_t;

/// Owns the game's time. Everything it calls runs on the thread that calls frame().
class EventLoop {
public:
    /// Starts the clock at 0 ms; wallClockStartMs is the local wall clock at that moment,
    /// in milliseconds since the Unix epoch.
    explicit EventLoop(std::int64_t wallClockStartMs = 0);

    /// Milliseconds since the loop started.
    double now() const { return now_; }
    /// The wall clock now, ms since the epoch: the start time plus the loop's elapsed time,
    /// or, once it follows the system clock, the system's time plus a fixed offset.
    std::int64_t wallClockMs() const;
    /// From now on the wall clock follows systemMs (the system's time, ms since the epoch),
    /// keeping its present reading as the starting point: a window's frames may be slow or
    /// capped, but the time of day a player sees never falls behind.
    void followSystemClock(std::function<std::int64_t()> systemMs);

    /// Calls fn once, delayMs from now (at the first frame at or after that time).
    TaskId callLater(double delayMs, std::function<void()> fn);
    /// Cancels a call that has not run yet; returns whether one was pending.
    bool cancel(TaskId id);
    /// Whether a call is still waiting.
    bool pending(TaskId id) const { return tasks_.count(id) != 0; }
    /// Runs fn at the start of the next frame; safe to call from any callback.
    void post(std::function<void()> fn);

    /// Called once per frame with the frame's duration in ms, after the delayed calls.
    Signal<double>& onFrame() { return frameSignal_; }

    /// Moves the clock to newNowMs: runs posted work, every delayed call that has come due in
    /// time order (calls they schedule that are already due run in the same frame), then the
    /// frame listeners once.
    void frame(double newNowMs);
    /// Advances the clock by ms in frames of 1000/60 ms (the headless runs' virtual time).
    void advance(double ms);

private:
    struct Task {
        double due;
        std::uint64_t order;
        std::function<void()> fn;
    };
    double now_ = 0;
    std::int64_t wallStart_;
    std::function<std::int64_t()> systemClock_;  // empty: the wall clock is virtual
    std::int64_t systemOffset_ = 0;
    TaskId lastId_ = 0;
    std::map<TaskId, Task> tasks_;
    std::vector<std::function<void()>> posted_;
    Signal<double> frameSignal_;
};

}  // namespace px
