#include "puzzle/GameScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

GameScreen::GameScreen(Main& main) : Screen(main) {}

void GameScreen::open(int levelIndex, int questIndex) {
    (void)levelIndex;
    (void)questIndex;
    attachOnTop();
}

void GameScreen::backKey() {
    if (px::DisplayObject* back = getChildByName("backBtn"); back && stage()) stage()->tap(*back);
}

std::vector<px::Point> GameScreen::swipePath(const std::string&) const { return {}; }

}  // namespace pondrix
