/*
 * Listens for the competition sign-in signal as long as the lobby exists, and leads back to the
 * main screen.
 */
#include "competition/CompetitionScreen.h"

#include "shell/GGS.h"
#include "shell/GameContext.h"

namespace pondrix {

CompetitionScreen::CompetitionScreen(GameContext& game)
    : CompetitionFrame(game, ScreenId::Main),
      signInListener_(game.ggs().onCompetitionSignIn().connect([this] { signedInWithGoogle(); })) {}

CompetitionScreen::~CompetitionScreen() {
    // The connected lambda captures this, so it must not outlive the lobby.
    game_.ggs().onCompetitionSignIn().disconnect(signInListener_);
}

}  // namespace pondrix
