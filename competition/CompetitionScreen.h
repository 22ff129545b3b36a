#pragma once
// The competition lobby.

#include "competition/CompetitionFrame.h"

namespace pondrix {

/// The competition lobby. Owned by the screen stack for the whole run.
class CompetitionScreen : public CompetitionFrame {
public:
    /// Builds the lobby; the game context outlives it.
    explicit CompetitionScreen(GameContext& game);
    ~CompetitionScreen() override;

    /// Called by the game services after a sign-in started from the lobby has succeeded.
    void signedInWithGoogle() {}
    /// The class name shown in display-list dumps.
    const char* className() const override { return "CompetitionScreen"; }

private:
    px::ListenerId signInListener_;
};

}  // namespace pondrix
