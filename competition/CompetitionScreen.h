#pragma once
// The competition lobby.

#include "competition/CompetitionFrame.h"

namespace pondrix {

/// The competition lobby. Owned by the shell for the whole run.
class CompetitionScreen : public CompetitionFrame {
public:
    /// Builds the lobby; the shell, which owns it, outlives it.
    explicit CompetitionScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// Called by the game services after a sign-in started from the lobby has succeeded.
    void signedInWithGoogle() {}
    /// The class name shown in display-list dumps.
    const char* className() const override { return "CompetitionScreen"; }
};

}  // namespace pondrix
