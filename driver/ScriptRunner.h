#pragma once
// Runs a headless script: waits on the virtual clock, presses, moves, taps, drags, swipes of
// words on the open puzzle, opening a quest directly, the back key, activation, screenshots
// and display-list dumps.

#include <string>

namespace px {
class Runtime;
}

namespace pondrix {

class Game;

/// Executes script text against a running game. The runtime and the game must outlive it.
class ScriptRunner {
public:
    /// Keeps the runtime and the game the script drives.
    ScriptRunner(px::Runtime& runtime, Game& game);

    /// Runs every line; returns 0 at the end of the script, or 2 after printing
    /// "<source>:<line>: <reason>" for the first unknown command or failing step.
    int run(const std::string& text, const std::string& source);
    /// Runs one line; false with a reason when it fails.
    bool step(const std::string& line, std::string& reason);

private:
    bool tapPath(const std::string& path, std::string& reason);
    bool swipe(const std::string& word, std::string& reason);
    bool openQuest(int level, int quest, std::string& reason);
    bool writeFile(const std::string& path, const std::string& content, std::string& reason);
    px::Runtime& runtime_;
    Game& game_;
};

}  // namespace pondrix
