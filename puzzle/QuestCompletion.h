#pragma once
// The rewards of a solved quest, worked on the progress document: on a quest's first
// completion the IQ rises by its letters / 100, the quest is marked done and, after the last
// quest of a level, the level is marked done and its bonus of hints is paid. Replays change
// nothing. No drawing, no timing and no reporting here: the puzzle screen shows and reports
// what the outcome says.

#include <optional>
#include <string>

namespace pondrix {

class ProgressDocument;

/// What one completion changed and what the completion sequence has to show.
struct CompletionOutcome {
    /// The quest was done for the first time: the document changed and must be saved.
    bool firstCompletion = false;
    /// The first completion of the level's last quest: the level is done and the bonus paid.
    bool levelCompleted = false;
    /// The level bonus of this level, in hints (paid only when levelCompleted).
    int bonusHints = 0;
    /// The quest's IQ value and the IQ after the completion, both in hundredths.
    long questIq = 0;
    long iq = 0;
    /// Quests done over the whole document after a first completion (for achievements).
    int questsDone = 0;
    /// Whether the level-complete sequence should lead to the rate screen; set at first
    /// completions only, replays leave the screen's flag as it was.
    std::optional<bool> rateScreen;
};

/// The reward rules. Stateless; the progress document outlives every call.
class QuestCompletion {
public:
    /// Records the completion of quest questIndex of level levelIndex whose words hold
    /// questLetters letters. A level or quest missing from the document pays nothing (with a
    /// log line) but still gives the IQ figures for the panel.
    static CompletionOutcome complete(ProgressDocument& doc, int levelIndex, int questIndex,
                                      int questLetters);

    /// The level bonus: 2 hints, 1 for levels whose index is above 30.
    static int levelBonus(int levelIndex);
    /// Levels after which the rate screen is offered: index above 5 and a multiple of 5.
    static bool leadsToRateScreen(int levelIndex);
    /// Whether the quest is the last of its level in the document (false when missing).
    static bool isLastQuest(const ProgressDocument& doc, int levelIndex, int questIndex);
    /// The number of quests marked done in the whole document.
    static int questsDone(const ProgressDocument& doc);

    /// Hundredths with exactly two decimals: 150 "1.50".
    static std::string twoDecimals(long hundredths);
};

}  // namespace pondrix
