#include "menus/MainScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

MainScreen::MainScreen(Main& main) : Screen(main) {}

void MainScreen::open() {
    attachOnTop();
}

void MainScreen::backKey() {
    if (px::DisplayObject* back = getChildByName("backBtn"); back && stage()) stage()->tap(*back);
}

}  // namespace pondrix
