#pragma once
// The owner of one screen's or piece's delayed work: every delayed call, tween and glide it
// starts goes through its scope, and all of them end together when the owner closes or goes.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Tweener.h"

namespace px {

/// Delayed calls and tweens started for one owner; all of them end when it is cancelled or
/// destroyed.
///
/// Times are in seconds. A delayed call is one of the loop's: it runs at the first frame at or
/// after its time, with the clock reading exactly that time, before the frame's tweens move, so
/// what it starts counts from that moment. Tweens and glides follow the tweener's rules. Any
/// callback may start or cancel tasks of its own scope, cancel the whole scope, or destroy the
/// scope's owner (and with it the scope). Finished tasks are forgotten as new ones start, so a
/// long-lived owner holds only what is still running.
class TaskScope {
public:
    /// Starts tasks on tweens and its loop; the tweener outlives the scope.
    explicit TaskScope(Tweener& tweens);
    /// Cancels whatever is still running.
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    /// Calls fn once, seconds from now; returns an id for cancel.
    TweenId after(double seconds, std::function<void()> fn);
    /// Tweens obj's properties to props (see Tweener::to); returns the tween's id.
    TweenId to(DisplayObject& obj, double seconds, TweenProps props, TweenOptions options = {});
    /// Sets obj's properties to props at once and tweens them back (see Tweener::from).
    TweenId from(DisplayObject& obj, double seconds, TweenProps props, TweenOptions options = {});
    /// Tweens a free number, reporting each value (see Tweener::number).
    TweenId number(double fromValue, double toValue, double seconds,
                   std::function<void(double)> onValue, TweenOptions options = {});
    /// Glides a number with inertia (see Tweener::glide).
    TweenId glide(double start, GlideOptions options);
    /// Stops one task of this scope without completing it; other ids are left alone.
    void cancel(TweenId id);
    /// Stops every task of this scope without completing them.
    void cancelAll();
    /// Whether any task of this scope is still running (a delay being waited out counts).
    bool pending() const;
    /// How many ids the scope holds: the running tasks and finished ones not yet dropped.
    std::size_t held() const { return ids_.size(); }

private:
    /// Remembers a new task, first forgetting finished ones once enough have gathered.
    TweenId keep(TweenId id);
    bool running(TweenId id) const;
    void stop(TweenId id);

    Tweener& tweens_;
    EventLoop& loop_;
    std::vector<TweenId> ids_;  ///< tween ids as they are, delayed calls' with kCallTag set
    std::size_t pruneAt_;       ///< the count of ids at which finished ones are dropped
};

}  // namespace px
