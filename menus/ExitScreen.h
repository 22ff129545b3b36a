#pragma once
// The question before leaving the game.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The question before leaving the game. Owned by the screen stack for the whole run.
class ExitScreen : public OverlayScreen {
public:
    /// Builds the screen on the game's context.
    explicit ExitScreen(GameContext& game);

    /// The class name shown in tree dumps.
    const char* className() const override { return "ExitScreen"; }
};

}  // namespace pondrix
