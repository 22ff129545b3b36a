#pragma once
// The timed competition puzzle.

#include "shell/Screen.h"

namespace pondrix {

/// The timed competition puzzle. Owned by the shell for the whole run.
class CompetitionGameScreen : public Screen {
public:
    explicit CompetitionGameScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// The back key presses the screen's back button, when it has one.
    void backKey() override;
    const char* className() const override { return "CompetitionGameScreen"; }

protected:
    void setUpScreen() override;
};

}  // namespace pondrix
