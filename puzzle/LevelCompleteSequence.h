#pragma once
// The close of a level: after the panel of its last quest the toast tells of the level bonus,
// the congratulation, the brain and the trivia fade, the level's title comes up over a tick
// and the "Completed!" badge, and two seconds later the player is taken to the level list.

#include <functional>
#include <optional>
#include <string>

#include "engine/TaskScope.h"

namespace pondrix {

class LevelCompletedPanel;
class GameContext;

/// Runs the sequence on the panel's parts. The game context and the panel outlive it.
class LevelCompleteSequence {
public:
    /// What the sequence calls back into the puzzle screen.
    struct Steps {
        std::function<void()> titleShown;  ///< the level's title begins to show
        std::function<void()> finished;    ///< 2000 ms after the badge has faded in
        std::function<void()> rate;        ///< 2200 ms after it, when the rate screen follows
    };

    /// Runs on panel; the context and the panel must outlive it.
    LevelCompleteSequence(GameContext& game, LevelCompletedPanel& panel);
    ~LevelCompleteSequence();

    /// The toast after a level bonus of bonusHints hints.
    static std::string toastText(int bonusHints);

    /// Starts the sequence with the level's title; bonusHints is the bonus to announce in the
    /// toast, none when nothing was paid; steps.rate may be empty.
    void start(const std::string& levelTitle, std::optional<int> bonusHints, Steps steps);
    /// Stops a running sequence; none of its steps runs afterwards.
    void cancel();
    /// Whether the sequence has started and not yet finished.
    bool running() const { return running_; }

private:
    void showTitle();
    void badgeShown();

    GameContext& game_;
    LevelCompletedPanel& panel_;
    Steps steps_;
    std::string title_;
    bool running_ = false;
    px::TaskScope tasks_;  ///< the sequence's own steps and tweens
    /// The call that opens the rate screen: it belongs to the sequence until the sequence has
    /// finished, and then must outlive the puzzle's close.
    px::TaskScope rateCall_;
};

}  // namespace pondrix
