#include "puzzle/PuzzleReporter.h"

#include "shell/GGS.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Main.h"

namespace pondrix {

PuzzleReporter::PuzzleReporter(Main& main) : main_(main) {}

std::string PuzzleReporter::playerId() const {
    return main_.soData.playerId();
}

void PuzzleReporter::event(const std::string& category, const std::string& action) {
    if (main_.analytics) main_.analytics->trackEvent(category, action, playerId());
}

void PuzzleReporter::screenView() {
    if (main_.analytics) main_.analytics->trackScreenView("GameScreen1", playerId());
}

void PuzzleReporter::questCompleted(int levelIndex, int questIndex, const RecordFields& quest) {
    RecordFields record = quest;
    record.action = "COMPLETE";
    main_.recordOnServer(record);
    event("QuestCompleted", std::to_string(levelIndex) + "x" + std::to_string(questIndex));
}

void PuzzleReporter::firstCompletion(double iq, int questsDone) {
    if (!main_.ggs) return;
    main_.ggs->submitIQ(iq);
    main_.ggs->unlockAchievement(questsDone);
}

void PuzzleReporter::levelBonus(int bonusHints) {
    event("Hints received", "Completed");
    main_.recordOnServer(RecordFields{.action = "HINT_LVL_" + std::to_string(bonusHints)});
}

void PuzzleReporter::themeCompleted(int levelIndex) {
    event("ThemeCompleted", "Theme_" + std::to_string(levelIndex));
}

void PuzzleReporter::restart() {
    event("UI", "Restart");
}

}  // namespace pondrix
