#pragma once
// The timed competition puzzle.

#include "competition/CompetitionFrame.h"

namespace pondrix {

/// The timed competition puzzle. Owned by the shell for the whole run.
class CompetitionGameScreen : public CompetitionFrame {
public:
    /// Builds the screen; the shell, which owns it, outlives it.
    explicit CompetitionGameScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// The class name shown in display-list dumps.
    const char* className() const override { return "CompetitionGameScreen"; }
};

}  // namespace pondrix
