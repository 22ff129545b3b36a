#pragma once
// A list of listeners that stays correct when a listener adds or removes listeners while
// the signal is being emitted.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace px {

/// Identifies one connection of a Signal, for disconnecting it later.
using ListenerId = std::uint64_t;

/// Multicast callback list. Listeners added during an emit are not called by that emit;
/// listeners removed during an emit are not called after their removal.
template <class... Args>
class Signal {
public:
    /// Adds a listener and returns its id.
    ListenerId connect(std::function<void(Args...)> fn) {
        ListenerId id = ++lastId_;
        slots_.push_back({id, std::move(fn)});
        return id;
    }
    /// Removes one listener; unknown ids are ignored.
    void disconnect(ListenerId id) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if (it->id == id) {
                slots_.erase(it);
                return;
            }
        }
    }
    /// Removes every listener.
    void clear() { slots_.clear(); }
    /// Whether any listener is connected.
    bool empty() const { return slots_.empty(); }
    /// How many listeners are connected.
    std::size_t size() const { return slots_.size(); }

    /// Calls every listener connected when the emit began and still connected when its turn comes.
    void emit(Args... args) {
        if (slots_.empty()) return;
        std::vector<ListenerId> ids;
        ids.reserve(slots_.size());
        for (auto& s : slots_) ids.push_back(s.id);
        for (ListenerId id : ids) {
            std::function<void(Args...)> fn;
            for (auto& s : slots_) {
                if (s.id == id) {
                    fn = s.fn;  // a copy: the listener may disconnect itself while it runs
                    break;
                }
            }
            if (fn) fn(args...);
        }
    }

private:
    struct Slot {
        ListenerId id;
        std::function<void(Args...)> fn;
    };
    std::vector<Slot> slots_;
    ListenerId lastId_ = 0;
};

}  // namespace px
