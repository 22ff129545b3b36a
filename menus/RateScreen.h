#pragma once
// The invitation to rate the game.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The invitation to rate the game. Owned by the screen stack for the whole run.
class RateScreen : public OverlayScreen {
public:
    /// Builds the screen on the game's context.
    explicit RateScreen(GameContext& game);

    /// The class name shown in tree dumps.
    const char* className() const override { return "RateScreen"; }
};

}  // namespace pondrix
