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

/// The target values of a property tween; unset properties are left alone. The empty
/// initialisers let callers name only the fields they set ({.x = 10}) with -Wextra on.
struct TweenProps {
    /// Target values; width and height in the parent's space, as on the object.
    std::optional<double> x = {}, y = {}, alpha = {}, scaleX = {}, scaleY = {}, width = {},
                          height = {};
};

/// Timing and callbacks of one tween.
struct TweenOptions {
    double delay = 0;                       ///< seconds before the tween starts
    Ease ease = Ease::EaseOutExpo;          ///< how values move from start to end
    std::function<void()> onComplete = {};  ///< after the last update
    std::function<void()> onUpdate = {};    ///< after every update
};

/// The figures of an inertia glide of one number (the drag scroller's y).
struct GlideOptions {
    double velocity = 0;            ///< units per second at the start
    double resistance = 1;          ///< deceleration, units per second per second
    double min = 0, max = 0;        ///< the end value is brought inside this range
    double minDuration = 0.2;       ///< seconds
    double maxDuration = 3;         ///< seconds
    double overshootTolerance = 0;  ///< seconds allowed for a glide past an end to settle back
    std::function<void(double)> onValue = {};  ///< every frame with the current value
    std::function<void()> onComplete = {};     ///< once, after the last value
};

/// Runs tweens on the loop's frames. Tweens of an object that has been destroyed stop silently.
///
/// Time is the loop's clock: a tween made at time T with delay d and duration D takes its
/// start values at the first frame at or after T + d and sets its end values (then completes)
/// at the first frame at or after T + d + D. A zero duration completes at the first frame after
/// the delay. Start values are read when the delay ends, so a tween queued behind another one
/// on the same property starts from wherever the first left it. A new tween never stops the
/// others of the same object: call killTweensOf first when one should replace them. When
/// several properties are set, width and height are applied after scaleX and scaleY.
///
/// Callbacks may start, kill or kill the tweens of any object, their own included, and may
/// destroy tweened objects; a tween started from a callback begins at the next frame. The
/// tweener itself must outlive every callback it runs (it must not be destroyed from one).
class Tweener {
public:
    /// Starts driving tweens from loop's frames; the loop must outlive the tweener.
    explicit Tweener(EventLoop& loop);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    /// Tweens obj's properties to props over durationSec seconds.
    TweenId to(DisplayObject& obj, double durationSec, TweenProps props, TweenOptions options = {});
    /// Sets obj's properties to props at once, then tweens them back to their current values.
    TweenId from(DisplayObject& obj, double durationSec, TweenProps props,
                 TweenOptions options = {});
    /// Tweens a free number from one value to another, reporting each value.
    TweenId number(double fromValue, double toValue, double durationSec,
                   std::function<void(double)> onValue, TweenOptions options = {});
    /// Calls fn once after delaySec seconds on the tween clock.
    TweenId delayedCall(double delaySec, std::function<void()> fn);
    /// Glides a number from start with the inertia figures; returns its id. The curve is
    /// described in engine/GlidePath.h; the last value reported is exactly its end.
    TweenId glide(double start, GlideOptions options);
    /// Stops one tween, call or glide without completing it.
    void kill(TweenId id);
    /// Stops every tween of obj without completing them (delayed calls are not tied to objects).
    void killTweensOf(const DisplayObject& obj);
    /// Whether the tween is still running (waiting out its delay counts as running).
    bool active(TweenId id) const;
    /// Whether obj has any running tween.
    bool isTweening(const DisplayObject& obj) const;
    /// The loop whose clock and frames drive the tweens.
    EventLoop& loop() const { return loop_; }

private:
    struct Job;
    void step(double dtMs);
    /// Moves one job to the loop's present time.
    void advance(Job& job, double nowMs);
    TweenId add(std::unique_ptr<Job> job);
    /// Drops finished jobs, unless a step is running over them.
    void sweep();
    EventLoop& loop_;
    ListenerId frameListener_;
    std::vector<std::unique_ptr<Job>> jobs_;
    TweenId lastId_ = 0;
    int stepping_ = 0;  ///< how many steps are running (a callback may run a frame itself)
};

}  // namespace px
