#include "menus/ShopScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

ShopScreen::ShopScreen(Main& main) : OverlayScreen(main) {}

void ShopScreen::open() {
    openOverlay();
}

}  // namespace pondrix
