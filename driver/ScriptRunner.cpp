/*
 * Runs a text script against the live game, one command per line. Each line is split into words,
 * looked up in a table that also holds its argument limits, and handed to a handler that returns
 * false with a reason when it fails. Handlers act through the runtime's stage, text input and
 * clock or through the game's screens, so what one line leaves behind is what the next one starts
 * from. The first failing line or a stop signal ends the script.
 */
#include "driver/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "competition/CompetitionGameScreen.h"
#include "driver/TreeDump.h"
#include "engine/FrameRate.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "engine/TextInput.h"
#include "game/Game.h"
#include "menus/NamePanel.h"
#include "puzzle/GameScreen.h"
#include "puzzle/SolutionString.h"
#include "shell/GGS.h"
#include "shell/LevelData.h"
#include "shell/ScreenStack.h"

namespace pondrix {

namespace {

// A finite number; false for other text, "nan" and the infinities.
bool parseNumber(const std::string& s, double& out) {
    // strtod leaves end at the first character it could not use, so "12x" fails on the x. An empty
    // string also leaves end at a terminator and needs its own test, and "1e999" overflows to
    // infinity, which isfinite refuses.
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == 0 && std::isfinite(out);
}

// A finite whole number, still a double so its range can be checked before any conversion.
bool parseWhole(const std::string& s, double& out) {
    return parseNumber(s, out) && out == std::floor(out);
}

// Converting a double outside int's range is undefined behaviour, so this has to pass before the
// cast.
bool fitsInt(double d) {
    return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}

// The words after the command joined by one space (names and typed text may hold spaces).
std::string joined(const std::vector<std::string>& w) {
    // Needs at least one argument, which the table's lower limit ensures for the commands that use
    // it. Runs of spaces in the script line come out as one.
    std::string text = w[1];
    for (std::size_t i = 2; i < w.size(); ++i) text += " " + w[i];
    return text;
}

// Reads w[i] and w[i + 1] without checking the size, so the caller's argument count must cover
// both.
bool parsePoint(const std::vector<std::string>& w, std::size_t i, px::Point& p,
                std::string& reason) {
    if (parseNumber(w[i], p.x) && parseNumber(w[i + 1], p.y)) return true;
    reason = "not a point: " + w[i] + " " + w[i + 1];
    return false;
}

}  // namespace

// The two numbers are the fewest and most arguments, not counting the command itself. Handlers
// index their words without further size checks, so lowering a minimum here means checking the
// handler too. For type and sign-in the upper number counts words, not characters.
const ScriptRunner::Command ScriptRunner::kCommands[] = {
    {"wait", "wait MS", 1, 1, &ScriptRunner::wait},
    {"press", "press X Y", 2, 2, &ScriptRunner::pointer<&px::Stage::pointerDown>},
    {"move", "move X Y", 2, 2, &ScriptRunner::pointer<&px::Stage::pointerMove>},
    {"release", "release X Y", 2, 2, &ScriptRunner::pointer<&px::Stage::pointerUp>},
    {"tap", "tap X Y | tap PATH", 1, 2, &ScriptRunner::tap},
    {"drag", "drag X1 Y1 X2 Y2 [STEPS]", 4, 5, &ScriptRunner::drag},
    {"swipe", "swipe WORD | swipe #N", 1, 1, &ScriptRunner::swipeWord},
    {"quest", "quest L Q", 2, 2, &ScriptRunner::quest},
    {"key", "key back | key backspace | key enter", 1, 1, &ScriptRunner::key},
    {"type", "type TEXT", 1, 64, &ScriptRunner::type},
    {"sign-in", "sign-in NAME", 1, 24, &ScriptRunner::signIn},
    {"deactivate", "deactivate", 0, 0, &ScriptRunner::stageEvent<&px::Stage::deactivate>},
    {"activate", "activate", 0, 0, &ScriptRunner::stageEvent<&px::Stage::activate>},
    {"screenshot", "screenshot FILE.png", 1, 1, &ScriptRunner::screenshot},
    {"tree", "tree FILE.json", 1, 1, &ScriptRunner::tree},
    {"note", "note LABEL", 1, 1, &ScriptRunner::note},
};

ScriptRunner::ScriptRunner(px::Runtime& runtime, Game& game, ScriptLimits limits)
    : runtime_(runtime), game_(game), limits_(limits) {}

// Returns 0 at the end of the script, 2 for a failed line and 128 plus the number for a signal, so
// signal 15 gives 143. The signal is looked at before the line's own result, so a line that fails
// while the game is being stopped reports the stop. Blank and comment lines are counted too, which
// keeps the reported number equal to the line in the source.
int ScriptRunner::run(const std::string& text, const std::string& source) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string reason;
        const bool done = step(line, reason);
        // A stop signal ends the script where it is; what is waiting is saved as the game ends.
        if (const int signal = runtime_.stopSignal()) {
            std::fprintf(stderr, "%s:%d: stopped by signal %d (%s)\n", source.c_str(), number,
                         signal, strsignal(signal));
            return 128 + signal;
        }
        if (!done) {
            std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), number, reason.c_str());
            return 2;
        }
    }
    return 0;
}

bool ScriptRunner::step(const std::string& rawLine, std::string& reason) {
    std::istringstream words(rawLine);
    Words w;
    for (std::string s; words >> s;) w.push_back(s);
    // The empty test comes first because w[0] does not exist on a blank line.
    if (w.empty() || w[0][0] == '#') return true;
    for (const Command& c : kCommands) {
        if (w[0] != c.name) continue;
        // w includes the command, hence the + 1: "drag" with 4 to 5 arguments must have 5 to 6
        // words.
        if (w.size() < c.fewestArgs + 1 || w.size() > c.mostArgs + 1) {
            reason = std::string("usage: ") + c.usage;
            return false;
        }
        return (this->*c.run)(w, reason);
    }
    reason = "unknown command: " + w[0];
    return false;
}

// Zero is a valid wait. The upper limit is checked before the clock moves, so a refused wait
// changes nothing.
bool ScriptRunner::wait(const Words& w, std::string& reason) {
    double ms = 0;
    if (!parseNumber(w[1], ms) || ms < 0) {
        reason = "not a duration: " + w[1];
        return false;
    }
    if (ms > limits_.longestWaitMs) {
        reason = "a wait of more than " +
                 std::to_string(static_cast<long long>(limits_.longestWaitMs)) +
                 " ms (a day): " + w[1];
        return false;
    }
    runtime_.advance(ms);
    return true;
}

// One handler body serves press, move and release; the table picks the stage method as a template
// argument. No time passes here, so a script that needs frames between the events must put wait
// lines there.
template <void (px::Stage::*event)(px::Point)>
bool ScriptRunner::pointer(const Words& w, std::string& reason) {
    px::Point p;
    if (!parsePoint(w, 1, p, reason)) return false;
    (runtime_.stage().*event)(p);
    return true;
}

bool ScriptRunner::tap(const Words& w, std::string& reason) {
    // One argument is an object's path and two are a point, so the word count alone decides.
    if (w.size() == 2) return tapPath(w[1], reason);
    px::Point p;
    if (!parsePoint(w, 1, p, reason)) return false;
    runtime_.stage().pointerDown(p);
    runtime_.stage().pointerUp(p);
    return true;
}

bool ScriptRunner::drag(const Words& w, std::string& reason) {
    px::Point a, b;
    // Both points and the step count are checked before the press, so a bad line never leaves the
    // pointer held down.
    if (!parsePoint(w, 1, a, reason) || !parsePoint(w, 3, b, reason)) return false;
    int steps = 10;
    if (w.size() == 6) {
        double d = 0;
        if (!parseWhole(w[5], d) || d < 1) {
            reason = "not a step count: " + w[5];
            return false;
        }
        if (d > limits_.mostDragSteps) {
            reason =
                "a drag of more than " + std::to_string(limits_.mostDragSteps) + " steps: " + w[5];
            return false;
        }
        steps = static_cast<int>(d);
    }
    px::Stage& stage = runtime_.stage();
    stage.pointerDown(a);
    for (int i = 1; i <= steps; ++i) {
        runtime_.advance(px::kFrameMs);
        // The division is done in doubles, as integers would give 0 until the last step. From x 0
        // to 100 in 10 steps the moves land on 10, 20 and so on, the last exactly on 100.
        double t = double(i) / steps;
        stage.pointerMove({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    stage.pointerUp(b);
    return true;
}

bool ScriptRunner::swipeWord(const Words& w, std::string& reason) {
    // A lone "#" is too short to hold a number and is swiped as a word.
    if (w[1].size() < 2 || w[1][0] != '#') return swipe(w[1], reason);
    // #N: the chosen quest's word N (from 0), whatever order the player's levels are in.
    double n = 0;
    if (!parseWhole(w[1].substr(1), n) || n < 0) {
        reason = "not a word number: " + w[1];
        return false;
    }
    const QuestChoice& choice = game_.context().choice();
    // Negative means that nothing is chosen; it must be caught before the casts below, which would
    // turn -1 into a huge index.
    if (choice.level < 0 || choice.quest < 0) {
        reason = "no quest is chosen";
        return false;
    }
    // For a node without text pugixml returns an empty string rather than null, so the parser
    // still gets a valid pointer.
    const pugi::xml_node quest = game_.context().levelData().game(
        static_cast<std::size_t>(choice.level), static_cast<std::size_t>(choice.quest));
    const std::vector<SolutionWord> words = SolutionString::parse(quest.text().get()).words;
    // Compared as doubles, so a number too large for size_t is refused before the cast. With 8
    // words, #7 is the last one accepted.
    if (n >= static_cast<double>(words.size())) {
        reason = "the quest has no word " + w[1];
        return false;
    }
    return swipe(words[static_cast<std::size_t>(n)].word, reason);
}

bool ScriptRunner::note(const Words& w, std::string&) {
    // Without a frame log the line still succeeds, so one script works whether or not frames are
    // recorded.
    if (px::FrameLog* log = runtime_.frameLog()) log->note(w[1]);
    return true;
}

bool ScriptRunner::quest(const Words& w, std::string& reason) {
    double level = 0, quest = 0;
    if (!parseWhole(w[1], level) || !parseWhole(w[2], quest)) {
        reason = "not a level and quest: " + w[1] + " " + w[2];
        return false;
    }
    // The values stay doubles until they are known to fit an int; openQuest then checks them
    // against the real levels.
    if (!fitsInt(level) || !fitsInt(quest)) {
        reason = "no quest " + w[2] + " on level " + w[1];
        return false;
    }
    return openQuest(static_cast<int>(level), static_cast<int>(quest), reason);
}

bool ScriptRunner::signIn(const Words& w, std::string& reason) {
    const std::string name = joined(w);
    // Through the name panel when it is open, as a player would; a sign-in that asked before
    // the menu was up (and so before the panel could open) takes the name directly.
    auto* panel = dynamic_cast<NamePanel*>(game_.screens().find(ScreenId::Name));
    // The cast gives null for a missing screen as well as for one of another type, and both cases
    // take the direct route.
    if (panel && panel->isOpen()) {
        panel->setTyped(name);
        reason = panel->confirm();
    } else {
        reason = game_.context().ggs().completeSignIn(name);
    }
    // Both routes return an empty text on success, so the reason itself is the result.
    return reason.empty();
}

bool ScriptRunner::type(const Words& w, std::string& reason) {
    px::TextInput& input = runtime_.textInput();
    if (!input.active()) {
        reason = "nothing takes typed text";
        return false;
    }
    input.type(joined(w));
    return true;
}

// The back key goes to the stage and works with no text field active, while backspace and enter
// need active text input and fail without it.
bool ScriptRunner::key(const Words& w, std::string& reason) {
    px::TextInput& input = runtime_.textInput();
    if (w[1] == "back") {
        runtime_.stage().backKey();
    } else if (w[1] == "backspace" || w[1] == "enter") {
        if (!input.active()) {
            reason = "nothing takes typed text";
            return false;
        }
        input.press(w[1] == "enter" ? px::EditKey::Enter : px::EditKey::Backspace);
    } else {
        reason = "unknown key: " + w[1];
        return false;
    }
    return true;
}

template <void (px::Stage::*event)()>
bool ScriptRunner::stageEvent(const Words&, std::string&) {
    (runtime_.stage().*event)();
    return true;
}

bool ScriptRunner::screenshot(const Words& w, std::string& reason) {
    const std::string& path = w[1];
    // With file writing off the frame is still drawn, so the script does the drawing work but
    // leaves no picture.
    if (!limits_.writeFiles) {
        runtime_.draw();
        return true;
    }
    std::error_code ec;
    auto parentDir = std::filesystem::path(path).parent_path();
    if (!parentDir.empty()) std::filesystem::create_directories(parentDir, ec);
    if (!runtime_.screenshot(path)) {
        reason = "cannot write " + path;
        return false;
    }
    return true;
}

bool ScriptRunner::tree(const Words& w, std::string& reason) {
    const std::string json = TreeDump::toJson(game_.shell());
    // The tree is built even when nothing is to be written; only the writing is skipped, and the
    // line then succeeds.
    return !limits_.writeFiles || writeFile(w[1], json, reason);
}

bool ScriptRunner::tapPath(const std::string& path, std::string& reason) {
    px::DisplayObject* target = game_.shell().findPath(path);
    if (!target) {
        reason = "no object at " + path;
        return false;
    }
    px::Stage& stage = runtime_.stage();
    px::Rect b = target->getBounds(nullptr);
    px::Rect screen{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
    // An object can exist in the tree and yet be detached, have no area or lie outside the stage.
    // Each of these fails the line instead of tapping where nothing shows.
    if (!target->onStage() || b.empty() || screen.intersected(b).empty()) {
        reason = path + " is not visible on screen";
        return false;
    }
    // The tap goes to the middle of the visible part, not of the whole object. On a stage 480
    // wide, an object from x 400 to 560 is tapped at 440, whereas its own centre would be 480, at
    // the very edge.
    px::Rect seen = screen.intersected(b);
    px::Point centre{seen.x + seen.w / 2, seen.y + seen.h / 2};
    stage.pointerDown(centre);
    stage.pointerUp(centre);
    return true;
}

bool ScriptRunner::swipe(const std::string& word, std::string& reason) {
    // The classic puzzle or the competition puzzle, whichever is open.
    std::vector<px::Point> path;
    // Both pointers may be null, either because the screen is not there or because it has another
    // type, so each is tested before isOpen.
    auto* puzzle = dynamic_cast<GameScreen*>(game_.screens().find(ScreenId::Game));
    auto* timed =
        dynamic_cast<CompetitionGameScreen*>(game_.screens().find(ScreenId::CompetitionGame));
    if (puzzle && puzzle->isOpen()) {
        path = puzzle->swipePath(word);
    } else if (timed && timed->isOpen()) {
        path = timed->swipePath(word);
    } else {
        reason = "no puzzle is open";
        return false;
    }
    // This must come before the press, as front and back of an empty path are undefined.
    if (path.empty()) {
        reason = "no path of free neighbouring tiles spells " + word;
        return false;
    }
    px::Stage& stage = runtime_.stage();
    stage.pointerDown(path.front());
    // Starts at the second point because the press already covers the first. A path of 3 points
    // makes 4 moves, each after one frame, and with the frame before the release the swipe takes 5
    // frames. A single point gets no moves, just a press and a release one frame apart.
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Two moves per tile, so the finger passes through the tile as a real one would.
        runtime_.advance(px::kFrameMs);
        px::Point from = path[i - 1], to = path[i];
        stage.pointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        runtime_.advance(px::kFrameMs);
        stage.pointerMove(to);
    }
    runtime_.advance(px::kFrameMs);
    stage.pointerUp(path.back());
    return true;
}

// Levels and quests count from 0, with quests up to 9. Both checks come before the choice is
// changed, so a refused line keeps the earlier choice, which swipeWord reads for its numbered
// words.
bool ScriptRunner::openQuest(int level, int quest, std::string& reason) {
    if (game_.shell().state() != ShellState::Running) {
        reason = "the game has not finished starting (wait longer)";
        return false;
    }
    if (level < 0 || static_cast<std::size_t>(level) >= game_.context().levelData().levelCount() ||
        quest < 0 || quest > 9) {
        reason = "no quest " + std::to_string(quest) + " on level " + std::to_string(level);
        return false;
    }
    // The open full screen closes; an overlay above it stays.
    game_.context().choice() = {level, quest};
    game_.screens().open(ScreenId::Game);
    return true;
}

bool ScriptRunner::writeFile(const std::string& path, const std::string& content,
                             std::string& reason) {
    // Passing an error code keeps create_directories from throwing. Its result is not examined,
    // since a folder that could not be made shows up as a failed write below.
    std::error_code ec;
    auto parentDir = std::filesystem::path(path).parent_path();
    if (!parentDir.empty()) std::filesystem::create_directories(parentDir, ec);
    std::ofstream out(path, std::ios::binary);
    out << content;
    // The bytes may sit in the stream's buffer until it closes, so a full disk shows only then.
    out.close();
    // The stream remembers a failure from opening, writing or closing, so this single test covers
    // all three.
    if (!out) {
        reason = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace pondrix
