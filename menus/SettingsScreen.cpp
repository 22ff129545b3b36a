#include "menus/SettingsScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

SettingsScreen::SettingsScreen(Main& main) : OverlayScreen(main) {}

void SettingsScreen::open() {
    openOverlay();
}

}  // namespace pondrix
