#pragma once
// The screens of the game by name, and the one way they open and close: requests made while
// an event is being handled wait until it has been handled, so a screen may close itself from
// its own handler. The stack also routes the device back key and keeps the input gate.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"
#include "shell/ScreenId.h"

namespace px {
class DisplayObject;
}

namespace pondrix {

class Screen;

/// Owns every screen. The layer the screens attach to outlives the stack; the screens are
/// destroyed with it.
class ScreenStack {
public:
    /// Makes one screen; called once, at start-up.
    using Maker = std::function<std::unique_ptr<Screen>()>;

    /// Screens open on layer (the shell), which must outlive the stack.
    explicit ScreenStack(px::DisplayObject& layer);
    ~ScreenStack();
    ScreenStack(const ScreenStack&) = delete;
    ScreenStack& operator=(const ScreenStack&) = delete;

    /// Names the screen behind id (display name `name`) and how to make it; in start-up order.
    void add(ScreenId id, std::string name, Maker make);
    /// How many screens are named.
    std::size_t size() const { return entries_.size(); }
    /// Makes the index-th named screen (nothing when it is made already).
    Screen& create(std::size_t index);
    /// The screen behind id, or null before it is made.
    Screen* find(ScreenId id) const;
    /// The screen behind id as its class; it must be made.
    template <class T>
    T& get(ScreenId id) const {
        return dynamic_cast<T&>(*find(id));
    }
    /// Every screen made so far, in start-up order.
    std::vector<Screen*> screens() const;
    /// The layer screens attach to.
    px::DisplayObject& layer() const { return layer_; }

    /// Opens id as the only full screen: the full screens open now close first; overlays stay.
    void open(ScreenId id);
    /// Opens id over whatever is open, which stays open beneath.
    void openOver(ScreenId id);
    /// Closes id when it is open.
    void close(ScreenId id);
    /// Closes the topmost open screen and opens id in its place.
    void replace(ScreenId id);
    /// The topmost open screen, or null.
    Screen* top() const;

    /// Runs an event handler; the requests it makes are applied once it returns.
    void handle(const std::function<void()>& handler);

    /// The input gate: presses are refused while an entrance, exit or letter drop runs.
    bool animating() const { return animating_; }
    /// Shuts (true) or opens the input gate.
    void setAnimating(bool on) { animating_ = on; }

    /// The device back key: the layer's topmost child, when it is a screen, handles it.
    void backKey();

    /// Emitted once the screens requested have opened and closed.
    px::Signal<>& onChanged() { return changed_; }

private:
    enum class Kind { Open, OpenOver, Close, Replace };
    struct Request {
        Kind kind;
        ScreenId id;
    };
    struct Entry {
        ScreenId id;
        std::string name;
        Maker make;
        std::unique_ptr<Screen> screen;
    };
    void request(Kind kind, ScreenId id);
    void apply();
    void perform(const Request& r);
    Entry* entry(ScreenId id);

    px::DisplayObject& layer_;
    std::vector<Entry> entries_;
    std::vector<Request> queue_;
    int handling_ = 0;
    bool applying_ = false;
    bool animating_ = false;
    px::Signal<> changed_;
};

}  // namespace pondrix
