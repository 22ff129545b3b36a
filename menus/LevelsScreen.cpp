#include "menus/LevelsScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

LevelsScreen::LevelsScreen(Main& main) : Screen(main) {}

void LevelsScreen::open() {
    attachOnTop();
}

void LevelsScreen::createXML() {}

void LevelsScreen::init() {}

void LevelsScreen::backKey() {
    if (px::DisplayObject* back = getChildByName("backBtn"); back && stage()) stage()->tap(*back);
}

}  // namespace pondrix
