#include "competition/CompetitionScreen.h"

#include "shell/GGS.h"
#include "shell/GameContext.h"

namespace pondrix {

CompetitionScreen::CompetitionScreen(GameContext& game, Competition& competition)
    : CompetitionFrame(game, ScreenId::Main),
      competition_(competition),
      signInListener_(game.ggs().onCompetitionSignIn().connect([this] { signedInWithGoogle(); })) {}

CompetitionScreen::~CompetitionScreen() {
    game_.ggs().onCompetitionSignIn().disconnect(signInListener_);
}

}  // namespace pondrix
