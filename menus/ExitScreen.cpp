#include "menus/ExitScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

ExitScreen::ExitScreen(Main& main) : OverlayScreen(main) {}

void ExitScreen::open() {
    openOverlay();
}

}  // namespace pondrix
