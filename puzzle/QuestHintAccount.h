#pragma once
// The classic quest's hint account: the record is the quest's `hints` attribute in the progress
// document; a spent hint sends the server record "HINT: " with the letter and the analytics event
// ("Hints Used", level x quest); with no hints left the hints screen opens over the puzzle.

#include <string>

#include "puzzle/HintAccount.h"
#include "shell/ServerRecord.h"

namespace pondrix {

class GameContext;

/// The hint account of one classic quest. The game context outlives it.
class QuestHintAccount final : public HintAccount {
public:
    /// The account of quest questIndex of level levelIndex in the player's progress.
    QuestHintAccount(GameContext& game, int levelIndex, int questIndex);

    /// The quest's hint record from the progress document.
    std::string record() const override;
    /// Stores the quest's hint record in the progress document (for this visit only when the quest
    /// is missing).
    void setRecord(const std::string& text) override;
    /// Sends a server record and an analytics event for the hint given.
    void hintUsed(const std::string& word, char letter) override;
    /// Opens the hints screen and reports that the player ran out.
    void noHintsLeft() override;

    /// The server record of a hint revealing letter of word: the level's name, the quest's
    /// theme, the level's size, the word and "HINT: " with the letter.
    RecordFields serverRecord(const std::string& word, char letter) const;

private:
    GameContext& game_;
    int level_, quest_;
    /// Kept here when the progress document has no such quest, so nothing is lost or broken.
    std::string fallback_ = "-1";
};

}  // namespace pondrix
