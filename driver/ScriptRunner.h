#pragma once
// Runs a headless script: waits on the virtual clock, presses, moves, taps, drags, swipes of
// words on the open puzzle, opening a quest directly, the back key, typed text and editing
// keys, activation, screenshots and display-list dumps.

#include <cstddef>
#include <string>
#include <vector>

namespace px {
class Runtime;
class Stage;
struct Point;
}  // namespace px

namespace pondrix {

class Game;

/// How far one script line may reach, so a slip of the keyboard never runs for hours.
struct ScriptLimits {
    double longestWaitMs = 24.0 * 60 * 60 * 1000;  ///< one wait: a day of game time
    int mostDragSteps = 10000;                     ///< moves of one drag
    bool writeFiles = true;  ///< false: screenshots and trees are made but not written
};

/// Executes script text against a running game (in a window, in real time). The runtime and
/// the game must outlive it.
class ScriptRunner {
public:
    /// Keeps the runtime and the game the script drives.
    ScriptRunner(px::Runtime& runtime, Game& game, ScriptLimits limits = {});

    /// Runs every line; returns 0 at the end of the script, or 2 after printing
    /// "<source>:<line>: <reason>" for the first unknown command or failing step, or 128 plus
    /// the signal's number when a stop signal (SIGINT, SIGTERM) ended it.
    int run(const std::string& text, const std::string& source);
    /// Runs one line; false with a reason when it fails.
    bool step(const std::string& line, std::string& reason);

private:
    using Words = std::vector<std::string>;
    /// One script command: its name, its usage line, how many words may follow it and what
    /// it does with them.
    struct Command {
        const char* name;
        const char* usage;
        std::size_t fewestArgs, mostArgs;
        bool (ScriptRunner::*run)(const Words& w, std::string& reason);
    };
    static const Command kCommands[];

    bool wait(const Words& w, std::string& reason);
    /// press, move and release: one pointer event at a point.
    template <void (px::Stage::*event)(px::Point)>
    bool pointer(const Words& w, std::string& reason);
    bool tap(const Words& w, std::string& reason);
    bool drag(const Words& w, std::string& reason);
    bool swipeWord(const Words& w, std::string& reason);
    bool quest(const Words& w, std::string& reason);
    /// key back, key backspace, key enter: the back key or an editing key.
    bool key(const Words& w, std::string& reason);
    /// type TEXT: typed text, for whatever has started text entry.
    bool type(const Words& w, std::string& reason);
    /// sign-in NAME: completes a sign-in that waits for the player's name.
    bool signIn(const Words& w, std::string& reason);
    /// deactivate and activate: a stage event without arguments.
    template <void (px::Stage::*event)()>
    bool stageEvent(const Words& w, std::string& reason);
    bool screenshot(const Words& w, std::string& reason);
    bool tree(const Words& w, std::string& reason);
    /// note LABEL: labels the frame under way in the frame log, when there is one.
    bool note(const Words& w, std::string& reason);

    bool tapPath(const std::string& path, std::string& reason);
    bool swipe(const std::string& word, std::string& reason);
    bool openQuest(int level, int quest, std::string& reason);
    bool writeFile(const std::string& path, const std::string& content, std::string& reason);
    px::Runtime& runtime_;
    Game& game_;
    ScriptLimits limits_;
};

}  // namespace pondrix
