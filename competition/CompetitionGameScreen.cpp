#include "competition/CompetitionGameScreen.h"

#include "competition/CompetitionScreen.h"
#include "shell/Main.h"

namespace pondrix {

CompetitionGameScreen::CompetitionGameScreen(Main& main) : CompetitionFrame(main) {}

void CompetitionGameScreen::open() {
    openFrame([this] { main_.competitionScreen->open(); });
}

}  // namespace pondrix
