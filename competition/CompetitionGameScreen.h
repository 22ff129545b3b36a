#pragma once
// The timed competition puzzle.

#include "competition/CompetitionFrame.h"

namespace pondrix {

/// The timed competition puzzle. Owned by the screen stack for the whole run.
class CompetitionGameScreen : public CompetitionFrame {
public:
    /// Builds the screen; the game context outlives it.
    explicit CompetitionGameScreen(GameContext& game);

    /// The class name shown in display-list dumps.
    const char* className() const override { return "CompetitionGameScreen"; }
};

}  // namespace pondrix
