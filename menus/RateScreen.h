#pragma once
// The invitation to rate the game.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The invitation to rate the game. Owned by the shell for the whole run.
class RateScreen : public OverlayScreen {
public:
    /// Builds the screen for the shell.
    explicit RateScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// The class name shown in tree dumps.
    const char* className() const override { return "RateScreen"; }
};

}  // namespace pondrix
