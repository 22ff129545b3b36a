#include "menus/CategoryScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

CategoryScreen::CategoryScreen(Main& main) : Screen(main) {}

void CategoryScreen::open(int levelIndex, int questIndex) {
    (void)levelIndex;
    (void)questIndex;
    attachOnTop();
}

void CategoryScreen::backKey() {
    if (px::DisplayObject* back = getChildByName("backBtn"); back && stage()) stage()->tap(*back);
}

}  // namespace pondrix
