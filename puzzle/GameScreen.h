#pragma once
// The classic puzzle screen: one long-lived full screen reused for every quest. It opens on a
// level and a quest, loads the quest and brings its parts in, offers back and restart, checks
// for completion after every letter drop, pays the first-completion rewards, shows the
// level-completed panel and moves on to the next quest, or after the level's last quest runs
// the level-complete sequence and returns to the level list.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Tweener.h"
#include "puzzle/TriviaList.h"
#include "shell/Screen.h"

namespace pondrix {

class HintsButton;
class LevelCompleteSequence;
class LevelCompletedPanel;
class PuzzleFrame;
class PuzzleReporter;
class QuestHintAccount;
class QuestPlayfield;
class ShareClip;
class ShellPlayfieldHost;
class TitleBlock;

/// The classic puzzle screen. Owned by the screen stack for the whole run; the game context
/// outlives it.
class GameScreen : public Screen {
public:
    /// Where the screen is in its life.
    enum class Phase {
        Closed,         ///< not on the display
        Loading,        ///< a quest is coming in; input is refused
        Playing,        ///< input is open
        Completed,      ///< the level-completed panel is up; input is refused
        LevelComplete,  ///< the level's title and badge show; input is refused
    };

    /// The toast for a quest whose content is damaged; the quest screen takes its place.
    static constexpr const char* kDamagedQuestToast = "This quest cannot be played.";

    /// The ten congratulation words of the panel.
    static const std::vector<std::string>& congratulationTexts();

    /// Seconds from the completion panel's opening to the level-complete sound.
    static constexpr double kLevelCompleteSoundDelay = 1.2;

    /// Builds the screen's buttons, title and panel on the game's context.
    explicit GameScreen(GameContext& game);
    ~GameScreen() override;

    /// Opens the screen on the chosen quest (the context's choice).
    void open() override;
    /// Closes the screen: pending steps are dropped, the input gate opens, listening stops.
    void close() override;
    /// Loads a quest on the open screen, hiding the level-completed panel.
    void initGame(int levelIndex, int questIndex);
    /// Refreshes the hints button's caption from the stock (after every hint reward).
    void changeHints();
    /// The back key presses the back button.
    void backKey() override;
    /// Shares a picture of the puzzle as it now shows (board, answer slots and title, never
    /// the buttons), framed in the share clip, in one go before the next frame.
    void postImageForHelp();

    /// The stage points of a chain of free neighbouring tiles spelling word on the open
    /// board, one per tile, or none (used by headless scripts).
    std::vector<px::Point> swipePath(const std::string& word) const;

    /// Replaces the trivia sentences of the panel (read from assets/trivia.txt at start).
    void setTrivia(TriviaList trivia);

    /// Where the quest's play has got to.
    Phase phase() const { return phase_; }
    /// The open level and quest, from 0.
    int levelIndex() const { return level_; }
    int questIndex() const { return quest_; }
    /// The quest's theme while playing; the level's name during the level-complete sequence.
    const std::string& currentName() const { return name_; }
    /// The level bonus of the open level, in hints.
    int bonusHints() const { return bonusHints_; }
    /// Whether the next level-complete sequence leads to the rate screen.
    bool showRateScreen() const { return showRateScreen_; }

    // Drawn parts, by their names.
    px::DisplayObject& backBtn() { return *backBtn_; }
    px::DisplayObject& restartBtn() { return *restartBtn_; }
    px::DisplayObject& askBtn() { return *askBtn_; }
    HintsButton& hintsBtn();
    TitleBlock& titleBlock() { return *titleBlock_; }
    LevelCompletedPanel& panel_levelCompleted() { return *panel_; }
    /// The share clip the picture is framed in.
    ShareClip& mc_bitmap_to_share() { return *shareClip_; }
    /// The board, caption, answer slots and hints of the open quest; null before the screen's
    /// first attachment.
    QuestPlayfield* playfield() { return playfield_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "GameScreen"; }

protected:
    void setUpScreen() override;

private:
    void build();
    void layout();
    void recordHomes();
    /// Reads the open quest and builds its parts (`loadWords`); also the restart.
    void loadWords();
    void animateButtons();
    void onBackClicked();
    void onRestartClicked();
    void onAskClicked();
    /// After every letter drop: when every word is found, the completion runs.
    void checkAllWords();
    void completeQuest();
    /// The trivia text has come down: the next quest or the level-complete sequence follows.
    void onGameCompleted();
    void startLevelComplete();
    /// Whether the quest's content gives a board that can be solved; the faults go to the log.
    bool questPlayable(int levelIndex, int questIndex) const;
    /// Leaves a damaged quest for the quest screen of its level, with the toast; nothing of
    /// the player's changes.
    void refuseQuest(int levelIndex, int questIndex);
    std::size_t randomIndex(std::size_t count);

    std::unique_ptr<ShellPlayfieldHost> host_;
    std::unique_ptr<PuzzleReporter> reporter_;
    std::unique_ptr<LevelCompleteSequence> sequence_;
    TriviaList trivia_;

    /// The backdrop, the bars and the round buttons.
    std::unique_ptr<PuzzleFrame> frame_;
    px::DisplayObject* backBtn_ = nullptr;
    px::DisplayObject* restartBtn_ = nullptr;
    px::DisplayObject* askBtn_ = nullptr;
    TitleBlock* titleBlock_ = nullptr;
    QuestPlayfield* playfield_ = nullptr;
    /// The hint record of the loaded quest; replaced at every load, after the playfield has
    /// taken the new one.
    std::unique_ptr<QuestHintAccount> account_;
    LevelCompletedPanel* panel_ = nullptr;
    ShareClip* shareClip_ = nullptr;

    Phase phase_ = Phase::Closed;
    int level_ = 0, quest_ = 0;
    std::string name_;
    int bonusHints_ = 2;
    bool shouldSave_ = false;
    bool showNotification_ = false;
    bool showRateScreen_ = false;
    std::uint64_t hintGrants_ = 0;  // the listener to the shell's hint rewards
    std::string shownSentence_;     ///< the trivia sentence of the panel now up
};

}  // namespace pondrix
