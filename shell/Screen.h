#pragma once
// The frame every screen follows: a one-time set-up on first attachment (measure the visible
// area, lay out, take text snapshots, remember resting places), opening by attaching itself
// on top of the shell, listening to its controls only while open, and closing. Screens open
// one another by id through the screen stack.

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/TaskScope.h"
#include "shell/ScreenId.h"

namespace px {
class Tweener;
}

namespace pondrix {

class GameContext;
class ScreenStack;

/// Base of every screen. The screen stack owns each screen for the whole run; the game
/// context outlives it.
class Screen : public px::DisplayObject {
public:
    /// Builds the screen on the game's context; set-up waits for the first opening.
    explicit Screen(GameContext& game);
    ~Screen() override;

    /// Whether the screen is attached to the shell (a screen is open exactly then).
    bool isOpen() const;
    /// Opens the screen on top of the shell (the stack calls it; arguments come from the
    /// context).
    virtual void open();
    /// Ends the screen: cancels its delayed work and tweens, clears the input gate, stops
    /// listening to the controls, detaches.
    virtual void close();
    /// Builds what the screen shows from the level data and the progress, once both are ready
    /// (start-up calls it once on every screen).
    virtual void loadContent() {}
    /// Whether the screen opens over another, which stays open beneath.
    virtual bool isOverlay() const { return false; }
    /// What the device back key does while this screen is the shell's topmost child.
    virtual void backKey() {}
    /// The id the stack knows the screen by; none for the toast.
    std::optional<ScreenId> id() const { return id_; }
    /// Whether the one-time set-up has run.
    bool isSetUp() const { return setUp_; }

    /// The visible area in design units, measured on first attachment.
    int visibleWidth() const { return visibleW_; }
    int visibleHeight() const { return visibleH_; }

    /// The resting place of an animated element.
    struct Place {
        double x = 0, y = 0, alpha = 1;  ///< in the parent's space
    };
    /// Remembers obj's current x, y and alpha as its resting place.
    void recordInitialPosition(px::DisplayObject& obj);
    /// The resting place recorded for obj (its current place when none was recorded).
    Place initial(const px::DisplayObject& obj) const;

    /// Layout rule fill: as wide as the visible area keeping proportions, then as high if it
    /// is still short of it.
    void maximizeObject(px::DisplayObject& obj) const;
    /// Layout rule centre along "x", "y" or "xy".
    void centerObject(px::DisplayObject& obj, std::string_view axes = "xy") const;

    /// The class name shown in tree dumps.
    const char* className() const override { return "Screen"; }

protected:
    /// The one-time set-up: lay out, snapshots, resting places. Runs on first attachment,
    /// after the visible area is measured.
    virtual void setUpScreen() {}
    /// Forgets the screen's own pictures that nothing shows, once it has left the stage and
    /// let go of those it showed.
    virtual void forgetUnusedPictures() {}
    /// Attaches the screen on top of the shell's children.
    void attachOnTop();
    /// Calls onTap when control is tapped, until stopListening.
    void listen(px::DisplayObject& control, std::function<void()> onTap);
    /// Calls fn with every pointer event on control, until stopListening.
    void listenPointer(px::DisplayObject& control, std::function<void(const px::PointerEvent&)> fn);
    /// Disconnects every listener made by listen and listenPointer.
    void stopListening();
    /// The shared press rule: false while the input gate is shut; otherwise plays the button
    /// sound and returns true.
    bool pressAllowed();
    px::Tweener& tweens() const;
    /// The screens, to open others by id.
    ScreenStack& screens() const;
    /// The input gate.
    bool animating() const;
    void setAnimating(bool on);
    /// The screen's delayed calls and tweens; closing the screen cancels them.
    px::TaskScope& tasks() { return tasks_; }

    GameContext& game_;

private:
    friend class ScreenStack;
    std::optional<ScreenId> id_;
    void stageChanged() override;
    bool setUp_ = false;
    int visibleW_ = 0, visibleH_ = 0;
    std::map<const px::DisplayObject*, Place> places_;
    struct Connection {
        std::weak_ptr<void> alive;
        px::DisplayObject* control;
        px::ListenerId id;
    };
    std::vector<Connection> connections_;
    px::TaskScope tasks_;
};

}  // namespace pondrix
