#include "menus/RateScreen.h"

namespace pondrix {

RateScreen::RateScreen(GameContext& game) : OverlayScreen(game) {}

}  // namespace pondrix
