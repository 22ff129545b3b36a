#pragma once
// The competition lobby.

#include "competition/CompetitionFrame.h"

namespace pondrix {

/// The competition lobby. Owned by the screen stack for the whole run.
class Competition;

class CompetitionScreen : public CompetitionFrame {
public:
    /// Builds the lobby; the game context and the competition outlive it.
    CompetitionScreen(GameContext& game, Competition& competition);
    /// The competition the lobby shows.
    Competition& competition() { return competition_; }
    ~CompetitionScreen() override;

    /// Called by the game services after a sign-in started from the lobby has succeeded.
    void signedInWithGoogle() {}
    /// The class name shown in display-list dumps.
    const char* className() const override { return "CompetitionScreen"; }

private:
    Competition& competition_;
    px::ListenerId signInListener_;
};

}  // namespace pondrix
