#include "menus/SettingsScreen.h"

namespace pondrix {

SettingsScreen::SettingsScreen(GameContext& game) : OverlayScreen(game) {}

}  // namespace pondrix
