#pragma once
// The competition lobby.

#include "shell/Screen.h"

namespace pondrix {

/// The competition lobby. Owned by the shell for the whole run.
class CompetitionScreen : public Screen {
public:
    explicit CompetitionScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// The back key presses the screen's back button, when it has one.
    void backKey() override;
    /// Called by the game services after a sign-in started from the lobby has succeeded.
    void signedInWithGoogle() {}
    const char* className() const override { return "CompetitionScreen"; }

protected:
    void setUpScreen() override;
};

}  // namespace pondrix
