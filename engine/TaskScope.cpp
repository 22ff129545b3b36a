#include "engine/TaskScope.h"

#include <algorithm>
#include <utility>

namespace px {

namespace {
// Marks the loop's call ids among the tweener's: both count up from 1 and never get near it.
constexpr TweenId kCallTag = TweenId{1} << 63;
// Below this many ids nothing is pruned; above it pruning waits until the count has doubled,
// so remembering a task costs constant time on average.
constexpr std::size_t kFirstPrune = 16;
}  // namespace

TaskScope::TaskScope(Tweener& tweens)
    : tweens_(tweens), loop_(tweens.loop()), pruneAt_(kFirstPrune) {}

TaskScope::~TaskScope() {
    cancelAll();
}

bool TaskScope::running(TweenId id) const {
    return (id & kCallTag) ? loop_.pending(id & ~kCallTag) : tweens_.active(id);
}

void TaskScope::stop(TweenId id) {
    if (id & kCallTag)
        loop_.cancel(id & ~kCallTag);
    else
        tweens_.kill(id);
}

TweenId TaskScope::keep(TweenId id) {
    if (ids_.size() >= pruneAt_) {
        std::erase_if(ids_, [this](TweenId old) { return !running(old); });
        pruneAt_ = std::max(kFirstPrune, 2 * ids_.size());
    }
    ids_.push_back(id);
    return id;
}

TweenId TaskScope::after(double seconds, std::function<void()> fn) {
    // Exact for the delays the game names (0.1 s is the loop's 100 ms, not a hair more), so a
    // call lands on the same frame as the same delay given in milliseconds.
    return keep(loop_.callLater(seconds * 1000.0, std::move(fn)) | kCallTag);
}

TweenId TaskScope::to(DisplayObject& obj, double seconds, TweenProps props, TweenOptions options) {
    return keep(tweens_.to(obj, seconds, props, std::move(options)));
}

TweenId TaskScope::from(DisplayObject& obj, double seconds, TweenProps props,
                        TweenOptions options) {
    return keep(tweens_.from(obj, seconds, props, std::move(options)));
}

TweenId TaskScope::number(double fromValue, double toValue, double seconds,
                          std::function<void(double)> onValue, TweenOptions options) {
    return keep(
        tweens_.number(fromValue, toValue, seconds, std::move(onValue), std::move(options)));
}

TweenId TaskScope::glide(double start, GlideOptions options) {
    return keep(tweens_.glide(start, std::move(options)));
}

void TaskScope::cancel(TweenId id) {
    auto it = std::find(ids_.begin(), ids_.end(), id);
    if (it == ids_.end()) return;
    ids_.erase(it);
    stop(id);
}

void TaskScope::cancelAll() {
    // Taken out first: stopping runs nothing, but whatever runs next may use the scope again.
    std::vector<TweenId> ids;
    ids.swap(ids_);
    for (TweenId id : ids) stop(id);
    pruneAt_ = kFirstPrune;
}

bool TaskScope::pending() const {
    return std::any_of(ids_.begin(), ids_.end(), [this](TweenId id) { return running(id); });
}

}  // namespace px
