#pragma once
// The root of the display list: the screen's size in device pixels, pointer input turned into
// events on the objects under the finger, the back key, and activation notifications.

#include <memory>
#include <vector>

#include "engine/DisplayObject.h"

namespace px {

/// The one root object; backends feed it input, the renderer draws it.
class Stage : public DisplayObject {
public:
    /// An empty stage of size 0 x 0 until resize gives it one.
    Stage();

    /// The stage's width in device pixels.
    int stageWidth() const { return width_; }
    /// The stage's height in device pixels.
    int stageHeight() const { return height_; }
    /// Records a new size and notifies the resize listeners.
    void resize(int w, int h);

    /// Pointer input in stage pixels: each goes to the topmost touchable object under the
    /// point (bubbling to its ancestors), then to the stage listeners.
    void pointerDown(Point p);
    /// The pressed pointer moved to p.
    void pointerMove(Point p);
    /// The pointer was released at p; a release on the pressed object is also a tap.
    void pointerUp(Point p);
    /// Delivers a tap to obj as if the player had pressed and released it (a simulated press
    /// reaches the same handlers as a real one).
    void tap(DisplayObject& obj);
    /// Whether a pointer is currently pressed.
    bool pointerPressed() const { return pressed_; }
    /// The last pointer position.
    Point pointerPosition() const { return pointer_; }

    /// The device back key (Escape on desktop).
    void backKey() { backKey_.emit(); }
    /// The application became active / went to the background.
    void activate() { activate_.emit(); }
    /// The application went to the background.
    void deactivate() { deactivate_.emit(); }

    /// Runs enterFrame on every attached object, parents before children.
    void enterFrameAll(double dtMs);

    /// After every resize.
    Signal<>& onResize() { return resize_; }
    /// Every pointer event, after the objects under the pointer had it.
    Signal<const PointerEvent&>& onStagePointer() { return stagePointer_; }
    /// When the back key is pressed.
    Signal<>& onBackKey() { return backKey_; }
    /// When the application becomes active.
    Signal<>& onActivate() { return activate_; }
    /// When the application goes to the background.
    Signal<>& onDeactivate() { return deactivate_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "Stage"; }
    /// The whole screen.
    Rect contentBounds() const override { return {0, 0, double(width_), double(height_)}; }
    /// Never: touches that miss every object reach only the stage listeners.
    bool hitTestContent(Point) const override { return false; }

private:
    void deliver(PointerPhase phase, Point p);
    void bubble(PointerEvent ev, DisplayObject* from);
    int width_ = 0, height_ = 0;
    bool pressed_ = false;
    Point pointer_;
    std::vector<DisplayObject*> pressChain_;
    std::vector<std::weak_ptr<void>> pressAlive_;
    Signal<> resize_;
    Signal<const PointerEvent&> stagePointer_;
    Signal<> backKey_, activate_, deactivate_;
};

}  // namespace px
