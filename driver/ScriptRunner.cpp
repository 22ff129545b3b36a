#include "driver/ScriptRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "driver/TreeDump.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "game/Game.h"
#include "puzzle/GameScreen.h"
#include "shell/ScreenStack.h"

namespace pondrix {

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

bool parseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == 0;
}

bool parseInt(const std::string& s, int& out) {
    double d = 0;
    if (!parseNumber(s, d) || d != static_cast<int>(d)) return false;
    out = static_cast<int>(d);
    return true;
}

}  // namespace

ScriptRunner::ScriptRunner(px::Runtime& runtime, Game& game) : runtime_(runtime), game_(game) {}

int ScriptRunner::run(const std::string& text, const std::string& source) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string reason;
        if (!step(line, reason)) {
            std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), number, reason.c_str());
            return 2;
        }
    }
    return 0;
}

bool ScriptRunner::step(const std::string& rawLine, std::string& reason) {
    std::istringstream words(rawLine);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& cmd = w[0];
    px::Stage& stage = runtime_.stage();
    auto needArgs = [&](std::size_t n, const char* usage) {
        if (w.size() == n + 1) return true;
        reason = std::string("usage: ") + usage;
        return false;
    };
    auto point = [&](std::size_t i, px::Point& p) {
        if (parseNumber(w[i], p.x) && parseNumber(w[i + 1], p.y)) return true;
        reason = "not a point: " + w[i] + " " + w[i + 1];
        return false;
    };

    if (cmd == "wait") {
        double ms = 0;
        if (!needArgs(1, "wait MS")) return false;
        if (!parseNumber(w[1], ms) || ms < 0) {
            reason = "not a duration: " + w[1];
            return false;
        }
        runtime_.advance(ms);
        return true;
    }
    if (cmd == "press" || cmd == "move" || cmd == "release") {
        px::Point p;
        if (!needArgs(2, (cmd + " X Y").c_str()) || !point(1, p)) return false;
        if (cmd == "press")
            stage.pointerDown(p);
        else if (cmd == "move")
            stage.pointerMove(p);
        else
            stage.pointerUp(p);
        return true;
    }
    if (cmd == "tap") {
        if (w.size() == 2) return tapPath(w[1], reason);
        px::Point p;
        if (!needArgs(2, "tap X Y | tap PATH") || !point(1, p)) return false;
        stage.pointerDown(p);
        stage.pointerUp(p);
        return true;
    }
    if (cmd == "drag") {
        if (w.size() != 5 && w.size() != 6) {
            reason = "usage: drag X1 Y1 X2 Y2 [STEPS]";
            return false;
        }
        px::Point a, b;
        int steps = 10;
        if (!point(1, a) || !point(3, b)) return false;
        if (w.size() == 6 && (!parseInt(w[5], steps) || steps < 1)) {
            reason = "not a step count: " + w[5];
            return false;
        }
        stage.pointerDown(a);
        for (int i = 1; i <= steps; ++i) {
            runtime_.advance(kFrameMs);
            double t = double(i) / steps;
            stage.pointerMove({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
        stage.pointerUp(b);
        return true;
    }
    if (cmd == "swipe") {
        if (!needArgs(1, "swipe WORD")) return false;
        return swipe(w[1], reason);
    }
    if (cmd == "quest") {
        int level = 0, quest = 0;
        if (!needArgs(2, "quest L Q")) return false;
        if (!parseInt(w[1], level) || !parseInt(w[2], quest)) {
            reason = "not a level and quest: " + w[1] + " " + w[2];
            return false;
        }
        return openQuest(level, quest, reason);
    }
    if (cmd == "key") {
        if (!needArgs(1, "key back")) return false;
        if (w[1] != "back") {
            reason = "unknown key: " + w[1];
            return false;
        }
        stage.backKey();
        return true;
    }
    if (cmd == "deactivate" || cmd == "activate") {
        if (!needArgs(0, cmd.c_str())) return false;
        if (cmd == "deactivate")
            stage.deactivate();
        else
            stage.activate();
        return true;
    }
    if (cmd == "screenshot") {
        if (!needArgs(1, "screenshot FILE.png")) return false;
        std::error_code ec;
        auto parentDir = std::filesystem::path(w[1]).parent_path();
        if (!parentDir.empty()) std::filesystem::create_directories(parentDir, ec);
        if (!runtime_.screenshot(w[1])) {
            reason = "cannot write " + w[1];
            return false;
        }
        return true;
    }
    if (cmd == "tree") {
        if (!needArgs(1, "tree FILE.json")) return false;
        return writeFile(w[1], TreeDump::toJson(game_.shell()), reason);
    }
    reason = "unknown command: " + cmd;
    return false;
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
    if (!target->onStage() || b.empty() || screen.intersected(b).empty()) {
        reason = path + " is not visible on screen";
        return false;
    }
    px::Rect seen = screen.intersected(b);
    px::Point centre{seen.x + seen.w / 2, seen.y + seen.h / 2};
    stage.pointerDown(centre);
    stage.pointerUp(centre);
    return true;
}

bool ScriptRunner::swipe(const std::string& word, std::string& reason) {
    auto* puzzle = dynamic_cast<GameScreen*>(game_.screens().find(ScreenId::Game));
    if (!puzzle || !puzzle->isOpen()) {
        reason = "no puzzle is open";
        return false;
    }
    std::vector<px::Point> path = puzzle->swipePath(word);
    if (path.empty()) {
        reason = "no path of free neighbouring tiles spells " + word;
        return false;
    }
    px::Stage& stage = runtime_.stage();
    stage.pointerDown(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Two moves per tile, so the finger passes through the tile as a real one would.
        runtime_.advance(kFrameMs);
        px::Point from = path[i - 1], to = path[i];
        stage.pointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        runtime_.advance(kFrameMs);
        stage.pointerMove(to);
    }
    runtime_.advance(kFrameMs);
    stage.pointerUp(path.back());
    return true;
}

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
    std::error_code ec;
    auto parentDir = std::filesystem::path(path).parent_path();
    if (!parentDir.empty()) std::filesystem::create_directories(parentDir, ec);
    std::ofstream out(path, std::ios::binary);
    out << content;
    if (!out) {
        reason = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace pondrix
