#pragma once
// The save slot: one delayed call that a new one replaces. The throttled save keeps its
// trailing write here, so at most one such write is ever waiting.

#include <functional>
#include <optional>

#include "engine/EventLoop.h"

namespace pondrix {

/// At most one pending delayed call on the loop. The loop must outlive the slot; the slot
/// cancels its call when destroyed.
class SaveSlot {
public:
    /// Runs its calls on loop, which must outlive the slot.
    explicit SaveSlot(px::EventLoop& loop) : loop_(loop) {}
    ~SaveSlot() { cancel(); }
    SaveSlot(const SaveSlot&) = delete;
    SaveSlot& operator=(const SaveSlot&) = delete;

    /// Cancels the call still pending, if any, then calls fn once, delaySec seconds from now.
    void schedule(std::function<void()> fn, double delaySec);
    /// Cancels the pending call, if any.
    void cancel();
    /// Whether a call is waiting.
    bool pending() const { return id_ && loop_.pending(*id_); }

private:
    px::EventLoop& loop_;
    std::optional<px::TaskId> id_;
};

}  // namespace pondrix
