#pragma once
// The invitation to rate the game.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The invitation to rate the game. Owned by the shell for the whole run.
class RateScreen : public OverlayScreen {
public:
    explicit RateScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    const char* className() const override { return "RateScreen"; }
};

}  // namespace pondrix
