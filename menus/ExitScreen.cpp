#include "menus/ExitScreen.h"

namespace pondrix {

ExitScreen::ExitScreen(GameContext& game) : OverlayScreen(game) {}

}  // namespace pondrix
