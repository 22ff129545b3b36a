#include "competition/CompetitionGameScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

CompetitionGameScreen::CompetitionGameScreen(Main& main) : Screen(main) {}

void CompetitionGameScreen::open() {
    attachOnTop();
}

void CompetitionGameScreen::backKey() {
    if (px::DisplayObject* back = getChildByName("backBtn"); back && stage()) stage()->tap(*back);
}

}  // namespace pondrix
