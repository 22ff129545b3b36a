#pragma once
// A screen that opens over the current one: a dimmed background BG over the whole visible
// area and a centred container with the content. It slides in from above and drops out
// below; the screen beneath stays open throughout.

#include "shell/Screen.h"

namespace px {
class Shape;
}

namespace pondrix {

/// Base of the hints, settings, rate and exit screens and of the ask-a-friend panel.
class OverlayScreen : public Screen {
public:
    /// Builds the dimmed backdrop and the empty container.
    explicit OverlayScreen(GameContext& game);

    /// The dimmed cover; a press on it starts the exit, as the back key does.
    px::Shape& BG() { return *bg_; }
    /// The panel holding the content, in design units.
    px::DisplayObject& container() { return *container_; }

    /// Opens the overlay: attaches it on top, listens to BG and backBtn, runs the entrance.
    void open() override;
    /// An overlay leaves the screen beneath open.
    bool isOverlay() const override { return true; }
    /// The back key presses BG.
    void backKey() override;
    /// Starts the exit animation; close() runs at its end. Ignored while the gate is shut.
    void startExit();

    /// The class name shown in tree dumps.
    const char* className() const override { return "OverlayScreen"; }

protected:
    /// Seconds the container waits before it leaves (0 for settings and hints, 0.1 for the
    /// others).
    virtual double exitDelay() const { return 0.1; }
    /// Builds the container's content; called once, before the overlay is laid out.
    virtual void buildContent() {}
    /// Called as the exit starts, however it was asked for (a button, the cover, the back key).
    virtual void exitStarted() {}
    void setUpScreen() override;

private:
    px::Shape* bg_;
    px::DisplayObject* container_;
};

}  // namespace pondrix
