#include "competition/CompetitionScreen.h"

#include "menus/MainScreen.h"
#include "shell/Main.h"

namespace pondrix {

CompetitionScreen::CompetitionScreen(Main& main) : CompetitionFrame(main) {}

void CompetitionScreen::open() {
    openFrame([this] { main_.mainScreen->open(); });
}

}  // namespace pondrix
