/*
 * Turns moments of the puzzle into analytics events, server records and game service calls, all
 * reached through the game context. The methods keep no state between calls and need no order. The
 * caller decides which moment applies, such as whether a completion is the first.
 */
#include "puzzle/PuzzleReporter.h"

#include "shell/GGS.h"
#include "shell/GameContext.h"
#include "shell/GoogleAnalytics.h"

namespace pondrix {

PuzzleReporter::PuzzleReporter(GameContext& game) : game_(game) {}

void PuzzleReporter::event(const std::string& category, const std::string& action) {
    game_.analytics().event(category, action);
}

void PuzzleReporter::screenView() {
    game_.analytics().screenView("GameScreen1");
}

void PuzzleReporter::questCompleted(int levelIndex, int questIndex, const RecordFields& quest) {
    // Copied because the caller's record is const and its action is replaced here.
    RecordFields record = quest;
    record.action = "COMPLETE";
    game_.recordOnServer(record);
    event("QuestCompleted", std::to_string(levelIndex) + "x" + std::to_string(questIndex));
}

void PuzzleReporter::firstCompletion(double iq, int questsDone) {
    game_.ggs().submitIQ(iq);
    game_.ggs().unlockAchievement(questsDone);
}

void PuzzleReporter::levelBonus(int bonusHints) {
    event("Hints received", "Completed");
    // Only the action is filled in; 2 hints give "HINT_LVL_2".
    game_.recordOnServer(RecordFields{.action = "HINT_LVL_" + std::to_string(bonusHints)});
}

void PuzzleReporter::themeCompleted(int levelIndex) {
    event("ThemeCompleted", "Theme_" + std::to_string(levelIndex));
}

void PuzzleReporter::restart() {
    event("UI", "Restart");
}

}  // namespace pondrix
