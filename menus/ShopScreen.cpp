#include "menus/ShopScreen.h"

namespace pondrix {

ShopScreen::ShopScreen(GameContext& game) : OverlayScreen(game) {}

}  // namespace pondrix
