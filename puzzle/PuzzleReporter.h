#pragma once
// What the classic puzzle tells the outside world: server records, analytics events and
// screen views, and the game services' leaderboard and achievements. Every report is sent and
// forgotten; nothing here changes the screen.

#include <string>

#include "shell/ServerRecord.h"

namespace pondrix {

class GameContext;

/// Sends the puzzle screen's reports through the game context, which outlives the reporter.
class PuzzleReporter {
public:
    /// Reports through the game's context.
    explicit PuzzleReporter(GameContext& game);

    /// The screen view of the puzzle screen, at every opening.
    void screenView();
    /// A quest solved, every time: the "COMPLETE" record (quest carries the level's name,
    /// the theme, the size and the first slot's word) and the "QuestCompleted" event.
    void questCompleted(int levelIndex, int questIndex, const RecordFields& quest);
    /// The first completion of a quest: the new IQ to the leaderboard and the achievements
    /// for questsDone quests solved.
    void firstCompletion(double iq, int questsDone);
    /// The level bonus of bonusHints hints paid after the level's last quest.
    void levelBonus(int bonusHints);
    /// The level-complete title shows.
    void themeCompleted(int levelIndex);
    /// The player restarted the quest.
    void restart();

private:
    void event(const std::string& category, const std::string& action);
    GameContext& game_;
};

}  // namespace pondrix
