#pragma once
// The test build's overlay: frames per second and memory in use, at half size in the
// bottom-left corner; it takes no presses.

#include "engine/DisplayObject.h"
#include "engine/Signal.h"

namespace px {
class TextField;
}

namespace pondrix {

class GameContext;

/// The frame-rate and memory overlay. Lives on the stage above the shell; the game context owns it.
class BasicInfo : public px::DisplayObject {
public:
    /// Builds the overlay's backdrop and text on the game's context, which outlives it.
    explicit BasicInfo(GameContext& game);
    ~BasicInfo() override;
    /// Puts the overlay on top of everything.
    void raise();
    /// The class name shown in tree dumps.
    const char* className() const override { return "BasicInfo"; }

private:
    void frame(double dtMs);
    GameContext& game_;
    px::TextField* text_;
    px::ListenerId frameListener_;
    int frames_ = 0;
    double elapsed_ = 0;
};

}  // namespace pondrix
