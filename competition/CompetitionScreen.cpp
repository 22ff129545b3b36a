#include "competition/CompetitionScreen.h"

#include "engine/Stage.h"
#include "shell/Main.h"

namespace pondrix {

CompetitionScreen::CompetitionScreen(Main& main) : Screen(main) {}

void CompetitionScreen::open() {
    attachOnTop();
}

void CompetitionScreen::backKey() {
    if (px::DisplayObject* back = getChildByName("backBtn"); back && stage()) stage()->tap(*back);
}

}  // namespace pondrix
