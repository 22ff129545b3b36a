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
    if (main_.analytics) main_.analytics->trackScreen("GameScreen1");
}

void PuzzleReporter::questCompleted(int levelIndex, int questIndex, const QuestRecord& quest) {
    QuestRecord record = quest;
    record.action = "COMPLETE";
    recordOnServer(record);
    event("QuestCompleted", std::to_string(levelIndex) + "x" + std::to_string(questIndex));
}

void PuzzleReporter::firstCompletion(double iq, int questsDone) {
    // The leaderboard and the achievements arrive with the game-services wrapper.
    (void)iq;
    (void)questsDone;
}

void PuzzleReporter::levelBonus(int bonusHints) {
    event("Hints received", "Completed");
    recordOnServer({.action = "HINT_LVL_" + std::to_string(bonusHints)});
}

void PuzzleReporter::themeCompleted(int levelIndex) {
    event("ThemeCompleted", "Theme_" + std::to_string(levelIndex));
}

void PuzzleReporter::restart() {
    event("UI", "Restart");
}

void PuzzleReporter::recordOnServer(const QuestRecord& record) {
    // The shell's recording service is not there yet; records go nowhere until it is.
    (void)record;
}

}  // namespace pondrix
