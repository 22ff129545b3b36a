#pragma once
// What the classic puzzle tells the outside world: server records, analytics events and
// screen views, and the game services' leaderboard and achievements. Every report is sent and
// forgotten; nothing here changes the screen.

#include <optional>
#include <string>

namespace pondrix {

class Main;

/// The record object of the puzzle screen: the variables of one server record. A field left
/// empty is not carried by the record.
struct QuestRecord {
    std::optional<std::string> level = {}, theme = {}, size = {}, word = {}, action = {};
};

/// Sends the puzzle screen's reports through the shell. The shell outlives the reporter.
class PuzzleReporter {
public:
    explicit PuzzleReporter(Main& main);

    /// The screen view of the puzzle screen, at every opening.
    void screenView();
    /// A quest solved, every time: the "COMPLETE" record and the "QuestCompleted" event.
    void questCompleted(int levelIndex, int questIndex, const QuestRecord& quest);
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
    /// The server record; posts through the shell's recording service.
    void recordOnServer(const QuestRecord& record);
    std::string playerId() const;
    Main& main_;
};

}  // namespace pondrix
