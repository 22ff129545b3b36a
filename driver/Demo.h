#pragma once
// The headless demo: runs the start-up and the screens that exist and writes screenshots of
// each to a folder, the puzzle screen at each step of a quest.

#include <string>

namespace px {
class Runtime;
}

namespace pondrix {

class Game;
class ScriptRunner;

/// Plays a fixed tour of the game and saves a screenshot at each stop. The runtime and the
/// shell must outlive it.
class Demo {
public:
    /// Keeps the runtime and the shell the tour drives.
    Demo(px::Runtime& runtime, Game& game);
    /// Writes the screenshots into folder; returns the process exit code.
    int run(const std::string& folder);

private:
    /// The main menu, the level list and the quest screen, for a new player and mid-game;
    /// file names start with f.
    int menuTour(ScriptRunner& runner, const std::string& f);
    /// The panels over the menu: hints (fresh and with the rate row), settings, the three
    /// steps of the rate dialogue and the exit question with and without the rating
    /// invitation; file names start with f.
    int panelTour(ScriptRunner& runner, const std::string& f);
    /// The puzzle screen's stops; file names start with f.
    int puzzleTour(ScriptRunner& runner, const std::string& f);
    /// The competition lobby and a timed game; file names start with f.
    int competitionTour(ScriptRunner& runner, const std::string& f);
    px::Runtime& runtime_;
    Game& game_;
};

}  // namespace pondrix
