#pragma once
// The IQ counter of the level-completed panel: it shows the old score at once and, a second
// later, counts up by 0.01 a step to the new one in a second and a half.

#include <functional>
#include <memory>
#include <string>

#include "engine/EventLoop.h"
#include "engine/TaskScope.h"

namespace px {
class Timer;
}

namespace pondrix {

/// Counts a two-decimal number up on a repeating timer. The loop and the tweener must outlive
/// the counter.
class IqCounter {
public:
    /// How a count from one value to another is cut into steps.
    struct Plan {
        int steps = 0;      ///< one step per hundredth
        double tickMs = 0;  ///< the count's duration / steps, to two decimals
    };
    /// The figures of a count of durationSec seconds from one value to another (hundredths).
    static Plan plan(long fromHundredths, long toHundredths, double durationSec = kDurationSec);

    /// Seconds the count takes.
    static constexpr double kDurationSec = 1.5;
    /// Seconds from showing the old value to the first step.
    static constexpr double kStartDelaySec = 1;

    /// Counts on loop's timer after a delay on tweens' clock; show is called with every value
    /// to display ("1.50", "1.51", ...).
    IqCounter(px::EventLoop& loop, px::Tweener& tweens,
              std::function<void(const std::string&)> show);
    ~IqCounter();
    IqCounter(const IqCounter&) = delete;
    IqCounter& operator=(const IqCounter&) = delete;

    /// Shows from at once, then counts up to to, starting kStartDelaySec later. A count already
    /// running is stopped first. With nothing to count the end value shows at once.
    void start(long fromHundredths, long toHundredths);
    /// Stops counting where it is.
    void stop();
    /// Whether a count is waiting to start or running.
    bool running() const;
    /// The value shown last.
    const std::string& shown() const { return shown_; }

private:
    void display(long hundredths);
    std::function<void(const std::string&)> show_;
    std::unique_ptr<px::Timer> timer_;  // the counter timer
    px::TaskScope startDelay_;          // the wait before the first step
    long from_ = 0;
    std::string shown_;
};

}  // namespace pondrix
