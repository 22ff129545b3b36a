#pragma once
// The question before leaving the game.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The question before leaving the game. Owned by the shell for the whole run.
class ExitScreen : public OverlayScreen {
public:
    /// Builds the screen for the shell.
    explicit ExitScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// The class name shown in tree dumps.
    const char* className() const override { return "ExitScreen"; }
};

}  // namespace pondrix
