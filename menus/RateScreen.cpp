#include "menus/RateScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

RateScreen::RateScreen(Main& main) : OverlayScreen(main) {}

void RateScreen::open() {
    openOverlay();
}

}  // namespace pondrix
