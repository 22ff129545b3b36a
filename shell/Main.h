#pragma once
// The shell: the root of the game's display. It scales the 480 x 768 design area to the
// device, makes the screens it is given one by one behind the intro, loads the level data and
// the player's progress, opens the main menu, hands the back key to the screen stack and
// keeps the game timer. Everything screens use lives in the game context it owns.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Runtime.h"
#include "engine/TaskScope.h"
#include "engine/Timer.h"
#include "shell/GameContext.h"
#include "shell/ScreenId.h"

namespace pondrix {

class LevelData;
class Screen;
class ScreenStack;

/// One screen the shell makes at start-up: its id, its display name and how to make it.
struct ScreenEntry {
    ScreenId id;       ///< what other screens open it by
    std::string name;  ///< its display name, as scripts and tests find it
    std::function<std::unique_ptr<Screen>(GameContext&)> make;  ///< builds it
    /// Made in the same moment as the entry before it, being a part of that screen (the
    /// puzzle's ask-a-friend panel) or a small panel, so the start-up timetable keeps its ticks.
    bool withPrevious = false;
};

/// What the composition root gives the shell: the screens, in start-up order, and the check
/// of freshly loaded level data (a fault is only logged).
struct ShellParts {
    std::vector<ScreenEntry> screens;                      ///< the main menu first
    std::function<void(const LevelData&)> checkLevelData;  ///< may be empty
    /// Makes one more piece of what the first screens show, in an idle frame before the main
    /// menu comes; false once nothing is left. May be empty.
    std::function<bool(GameContext&)> prepareAhead;
};

/// Where start-up has got to.
enum class ShellState { SettingUp, Loading, Ready, Running, Stopped };

/// The shell. It is constructed on the stage and lives until the program ends; it owns the
/// game context (and through it every screen, document and service); the runtime outlives it.
class Main : public px::DisplayObject {
public:
    /// Builds the shell and its context on the runtime's stage; start-up runs from here.
    Main(px::Runtime& runtime, GameOptions options, ShellParts parts);
    ~Main() override;

    /// What every screen uses.
    GameContext& context() { return *game_; }
    /// The screens, by id.
    ScreenStack& screens();
    /// Where start-up has got to.
    ShellState state() const { return game_->stopped() ? ShellState::Stopped : state_; }
    /// Fires once the main menu has opened for the first time.
    px::Signal<>& onRunning() { return running_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "Main"; }

private:
    /// The idle frames before the main menu's tick (0.6 s) that prepare ahead, in seconds:
    /// from 0.1 s, one every 0.05 s, the last at 0.5 s.
    static constexpr double kFirstAhead = 0.1, kAheadGap = 0.05;
    static constexpr int kAheadSlots = 9;
    /// Connects fn to one of the stage's signals until the shell goes.
    void listenToStage(px::Signal<>& signal, std::function<void()> fn);
    void resize();
    /// Makes the screens of one tick of the start-up timetable (the toast after the last).
    void createScreens(std::size_t tick);
    void init();
    void loadWordsXML();
    void wordsLoaded();
    void progressReady();
    void initApp();
    void backKey();
    /// Opens the name panel over what is open while a sign-in waits for the player's name;
    /// before the main menu is up it waits for the menu, so the panel is never beneath it.
    void openNamePanel();
    void activated();
    void deactivated();
    void gameTimerTick();

    px::Runtime& runtime_;
    std::unique_ptr<GameContext> game_;
    px::TaskScope startUp_;  // the start-up timeline; goes first, with everything it calls
    std::function<void(const LevelData&)> checkLevelData_;
    std::function<bool(GameContext&)> prepareAhead_;  // empty once nothing is left
    std::vector<std::vector<std::size_t>> ticks_;     // the screens made at each tick, by index
    ShellState state_ = ShellState::SettingUp;
    int wordsAttempts_ = 0;
    bool backKeyHandled_ = false;
    std::unique_ptr<px::Timer> gameTimer_;
    std::vector<std::pair<px::Signal<>*, px::ListenerId>> stageListeners_;
    px::Signal<> running_;
};

}  // namespace pondrix
