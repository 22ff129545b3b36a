#pragma once
// Frame-driven property tweens, delayed calls on the same clock, and the inertia glide.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Easing.h"
#include "engine/EventLoop.h"

namespace px {

class DisplayObject;

/// Identifies a running tween or delayed call.
using TweenId = std::uint64_t;

/// The target values of a property tween; unset properties are left alone.
struct TweenProps {
    std::optional<double> x, y, alpha, scaleX, scaleY, width, height;
};

/// Timing and callbacks of one tween.
struct TweenOptions {
    double delay = 0;                    ///< seconds before the tween starts
    Ease ease = Ease::EaseOutExpo;
    std::function<void()> onComplete;    ///< after the last update
    std::function<void()> onUpdate;      ///< after every update
};

/// The figures of an inertia glide of one number (the drag scroller's y).
struct GlideOptions {
    double velocity = 0;        ///< units per second at the start
    double resistance = 1;      ///< how fast the glide slows down
    double min = 0, max = 0;    ///< the end value is brought inside this range
    double minDuration = 0.2;   ///< seconds
    double maxDuration = 3;     ///< seconds
    double overshootTolerance = 0;  ///< seconds allowed for a glide past an end to settle back
    std::function<void(double)> onValue;  ///< every frame with the current value
    std::function<void()> onComplete;
};

/// Runs tweens on the loop's frames. Tweens of an object that has been destroyed stop silently.
class Tweener {
public:
    /// Starts driving tweens from loop's frames; the loop must outlive the tweener.
    explicit Tweener(EventLoop& loop);
    ~Tweener();

    /// Tweens obj's properties to props over durationSec seconds.
    TweenId to(DisplayObject& obj, double durationSec, TweenProps props, TweenOptions options = {});
    /// Sets obj's properties to props at once, then tweens them back to their current values.
    TweenId from(DisplayObject& obj, double durationSec, TweenProps props, TweenOptions options = {});
    /// Tweens a free number from one value to another, reporting each value.
    TweenId number(double fromValue, double toValue, double durationSec,
                   std::function<void(double)> onValue, TweenOptions options = {});
    /// Calls fn once after delaySec seconds on the tween clock.
    TweenId delayedCall(double delaySec, std::function<void()> fn);
    /// Glides a number from start with the inertia figures; returns its id.
    TweenId glide(double start, GlideOptions options);
    /// Stops one tween, call or glide without completing it.
    void kill(TweenId id);
    /// Stops every tween of obj without completing them.
    void killTweensOf(const DisplayObject& obj);
    /// Whether the tween is still running.
    bool active(TweenId id) const;
    /// Whether obj has any running tween.
    bool isTweening(const DisplayObject& obj) const;

private:
    struct Job;
    void step(double dtMs);
    EventLoop& loop_;
    ListenerId frameListener_;
    std::vector<std::unique_ptr<Job>> jobs_;
    TweenId lastId_ = 0;
};

}  // namespace px
