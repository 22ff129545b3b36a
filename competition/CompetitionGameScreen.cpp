/*
 * Sets the shared frame's back button to lead to ScreenId::Competition.
 */
#include "competition/CompetitionGameScreen.h"

namespace pondrix {

CompetitionGameScreen::CompetitionGameScreen(GameContext& game)
    : CompetitionFrame(game, ScreenId::Competition) {}

}  // namespace pondrix
