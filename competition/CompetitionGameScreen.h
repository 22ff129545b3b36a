#pragma once
// The timed competition puzzle: one long-lived full screen that the lobby opens for every game
// it starts. It is the classic puzzle's playfield, title block and buttons with a countdown
// clock in the top bar; a solved game scores 100 points plus the seconds left, shows them on
// its panel, records them through the shared competition and returns to the lobby.

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/TaskScope.h"
#include "puzzle/TriviaList.h"
#include "shell/Screen.h"
#include "shell/ServerRecord.h"

namespace pondrix {

class Competition;
class CompetitionCompletedPanel;
class CompetitionHintAccount;
class HintsButton;
class PuzzleFrame;
class QuestPlayfield;
class ShellPlayfieldHost;
class TitleBlock;

/// The competition puzzle. Owned by the screen stack for the whole run; the game context and
/// the competition outlive it.
class CompetitionGameScreen : public Screen {
public:
    /// Where a game has got to.
    enum class Phase {
        Closed,     ///< not on the display
        Loading,    ///< coming in; input refused, the clock not yet running
        Playing,    ///< input open, the clock running or at 0
        Completed,  ///< the panel is up; input refused, the clock stopped
    };
    /// The quest score of a solved game.
    static constexpr long kGameReward = 100;

    /// Builds the screen's parts on the game's context.
    CompetitionGameScreen(GameContext& game, Competition& competition);
    ~CompetitionGameScreen() override;

    /// Opens on the game the lobby drew last, with a full clock and no revealed letters.
    void open() override;
    /// Closes: the clock stops, pending steps are dropped, the input gate opens.
    void close() override;
    /// Starts the drawn game on the open screen (the start record, the load).
    void initGame();
    /// Refreshes the hints caption from the stock.
    void changeHints();
    /// The back key presses the back button.
    void backKey() override;
    /// Stage points of a chain of free tiles spelling word on the open board (headless scripts).
    std::vector<px::Point> swipePath(const std::string& word) const;
    /// Seconds the panel stays after its trivia text has come down: one for every 15
    /// characters of the text as shown ("Did you know", a space, the sentence).
    static double panelWaitSeconds(std::string_view sentence);
    /// Replaces the trivia sentences of the panel.
    void setTrivia(TriviaList trivia) { trivia_ = std::move(trivia); }

    /// The shared competition.
    Competition& competition() { return competition_; }
    /// Where the game is.
    Phase phase() const { return phase_; }
    /// Seconds on the clock at the start of a game.
    long gameMaxTime() const { return gameMaxTime_; }
    /// Whole seconds left.
    long gameCurrentTime() const { return gameCurrentTime_; }
    /// Whether the clock is counting.
    bool clockRunning() const { return clockRunning_; }
    /// The hint record of the open game ("-1" before the first hint target).
    const std::string& questHints() const { return questHints_; }
    /// The trivia sentence of the panel now up.
    const std::string& shownSentence() const { return shownSentence_; }

    // Drawn parts, by their names.
    px::DisplayObject& backBtn() { return *backBtn_; }
    px::DisplayObject& restartBtn() { return *restartBtn_; }
    px::DisplayObject& clockText() { return *clock_; }
    HintsButton& hintsBtn();
    TitleBlock& titleBlock() { return *titleBlock_; }
    CompetitionCompletedPanel& panel_levelCompleted() { return *panel_; }
    /// The board, caption, slots and hints; null before the first attachment.
    QuestPlayfield* playfield() { return playfield_; }

    /// The class name shown in display-list dumps.
    const char* className() const override { return "CompetitionGameScreen"; }

protected:
    void setUpScreen() override;

private:
    void build();
    void layout();
    void recordHomes();
    void loadWords();
    void animateButtons();
    void showClock();
    void startClock();
    void stopClock();
    void onGameTimer();
    void onBackClicked();
    void onRestartClicked();
    void checkAllWords();
    void completeGame();
    RecordFields recordBase() const;
    std::size_t randomIndex(std::size_t count);

    Competition& competition_;
    std::unique_ptr<ShellPlayfieldHost> host_;
    TriviaList trivia_;
    std::unique_ptr<PuzzleFrame> frame_;  ///< the backdrop, the bars and the round buttons
    px::DisplayObject* backBtn_ = nullptr;
    px::DisplayObject* restartBtn_ = nullptr;
    px::DisplayObject* clock_ = nullptr;
    TitleBlock* titleBlock_ = nullptr;
    QuestPlayfield* playfield_ = nullptr;
    CompetitionCompletedPanel* panel_ = nullptr;
    std::unique_ptr<CompetitionHintAccount> account_;

    Phase phase_ = Phase::Closed;
    std::string name_;
    long gameMaxTime_ = 300;
    long gameCurrentTime_ = 300;
    bool clockRunning_ = false;
    std::string questHints_ = "-1";
    std::string shownSentence_;
    px::TaskScope clockTasks_;  ///< the clock's next firing
};

}  // namespace pondrix
