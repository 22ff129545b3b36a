#include "driver/CommandLine.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "driver/Demo.h"
#include "driver/FlagValues.h"
#include "driver/FrameNotes.h"
#include "driver/ScriptRunner.h"
#include "engine/FolderLock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SystemMessage.h"
#include "engine/TaskScope.h"
#include "game/Game.h"
#include "services/ServiceSettings.h"

namespace pondrix {

namespace {

const char* kUsage =
    "usage: pondrix [--size WxH] [--data-dir DIR] [--test-build] [--seed N]\n"
    "               [--clock YYYY-MM-DDTHH:MM:SS] [--server URL] [--settings-url URL]\n"
    "               [--quest L Q] [--exit-after MS] [--from-notification NAME]\n"
    "               [--frame-log FILE] [--script FILE]\n"
    "       pondrix --headless --script FILE [options above]\n"
    "       pondrix --headless --demo DIR [options above]\n"
    "environment: PONDRIX_ANALYTICS_ID, PONDRIX_LEADERBOARD_ID, PONDRIX_ACHIEVEMENT_IDS\n"
    "             (six ids separated by \",\") set the ids of the outside services;\n"
    "             the sharing and advertising addresses and ids are in assets/services.conf,\n"
    "             each overridden by PONDRIX_ and its key in capitals (PONDRIX_SHARE_LINK)\n";

struct Flags {
    bool headless = false;
    std::string script, demo, frameLog;
    int width = 720, height = 1280;
    std::string dataDir;
    bool testBuild = false;
    bool seeded = false;
    std::uint64_t seed = 0;
    std::string clock;
    std::string server, settingsUrl;
    std::optional<std::string> fromNotification;
    int questLevel = -1, questIndex = -1;
    double exitAfterMs = 0;
};

bool parseSize(const std::string& s, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0, extra = 0;
    if (std::sscanf(s.c_str(), "%d%c%d%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    w = a;
    h = b;
    return true;
}

// The layout serves screens from four times as tall as wide to four times as wide as tall.
bool layoutServes(int w, int h) {
    constexpr int kMostStretch = 4;
    return w <= kMostStretch * h && h <= kMostStretch * w;
}

bool parseFlags(int argc, char** argv, Flags& f, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            f.headless = true;
        else if (a == "--test-build")
            f.testBuild = true;
        else if (a == "--script") {
            if (!value(f.script)) return false;
        } else if (a == "--demo") {
            if (!value(f.demo)) return false;
        } else if (a == "--frame-log") {
            // Frame times of the window for measuring (bench/window-frames).
            if (!value(f.frameLog)) return false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!parseSize(v, f.width, f.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels, such as 720x1280, not " + v;
                return false;
            }
            if (!layoutServes(f.width, f.height)) {
                error = "--size " + v +
                        " is too narrow or too wide for the screens' layout (from 1:4 to 4:1)";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(f.dataDir)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!parseSeedFlag(v, f.seed, error)) return false;
            f.seeded = true;
        } else if (a == "--clock") {
            if (!value(f.clock)) return false;
        } else if (a == "--server") {
            if (!value(f.server)) return false;
        } else if (a == "--settings-url") {
            if (!value(f.settingsUrl)) return false;
        } else if (a == "--from-notification") {
            // Starts the game as opened from that notification (launchers and tests).
            if (!value(v)) return false;
            if (v.empty() || v.size() > 200) {
                error =
                    "--from-notification wants the notification's name, such as \"notification 0\"";
                return false;
            }
            f.fromNotification = v;
        } else if (a == "--quest") {
            std::string l, q;
            if (!value(l) || !value(q)) return false;
            char *e1 = nullptr, *e2 = nullptr;
            const long level = std::strtol(l.c_str(), &e1, 10);
            const long index = std::strtol(q.c_str(), &e2, 10);
            // The range is checked before the level is narrowed, so a huge one never wraps.
            if (l.empty() || q.empty() || *e1 || *e2 || level < 0 ||
                level > std::numeric_limits<int>::max() || index < 0 || index > 9) {
                error = "--quest wants a level index and a quest index 0-9";
                return false;
            }
            f.questLevel = static_cast<int>(level);
            f.questIndex = static_cast<int>(index);
        } else if (a == "--exit-after") {
            if (!value(v)) return false;
            char* end = nullptr;
            f.exitAfterMs = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != 0 || f.exitAfterMs <= 0) {
                error = "--exit-after wants a positive number of milliseconds, not " + v;
                return false;
            }
        } else if (a == "--help" || a == "-h") {
            error.clear();
            return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    if (!f.script.empty() && !f.demo.empty()) {
        error = "--script and --demo cannot be used together";
        return false;
    }
    // A script in the window runs in real time (for measuring frames); the demo's pictures
    // are made on the virtual clock only.
    if (!f.demo.empty() && !f.headless) {
        error = "--demo runs headless: add --headless";
        return false;
    }
    if (!f.server.empty() && f.server.rfind("http://", 0) != 0 &&
        f.server.rfind("https://", 0) != 0) {
        error = "--server wants an http:// or https:// address";
        return false;
    }
    return true;
}

// The outside services' ids are settings of the installation, kept out of the code.
void readServiceIds(GameOptions& go) {
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    go.analyticsTrackingId = env("PONDRIX_ANALYTICS_ID");
    go.gameServices.leaderboard = env("PONDRIX_LEADERBOARD_ID");
    std::stringstream ids(env("PONDRIX_ACHIEVEMENT_IDS"));
    std::string id;
    for (std::size_t i = 0; i < go.gameServices.achievements.size() && std::getline(ids, id, ',');
         ++i)
        go.gameServices.achievements[i] = id;
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/pondrix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pondrix";
    return "pondrix-data";
}

std::string findAssets() {
    if (const char* env = std::getenv("PONDRIX_ASSETS"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Beside the build's binary, or where an installation puts them (PREFIX/bin/pondrix
        // and PREFIX/share/pondrix/assets).
        const auto prefix = exe.parent_path().parent_path();
        for (const auto& candidate : {prefix / "assets", prefix / "share" / "pondrix" / "assets"})
            if (std::filesystem::exists(candidate / "progress.xml", ec)) return candidate.string();
    }
    return std::string(PONDRIX_SOURCE_DIR) + "/assets";
}

// The data folder of a demo run without --data-dir: a new empty folder under the system's
// temporary folder, removed with everything in it at the end. The demo tours the game as a new
// player and spends hints, solves quests and saves on the way; in the player's own folder it
// would do so on the player's progress, and every later run would start from what the one
// before had left (fewer hints each time, none after a few runs).
struct DemoDataFolder {
    std::string path;
    DemoDataFolder() {
        std::error_code ec;
        std::string pattern =
            (std::filesystem::temp_directory_path(ec) / "pondrix-demo-XXXXXX").string();
        if (!ec && mkdtemp(pattern.data())) path = pattern;
    }
    ~DemoDataFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    DemoDataFolder(const DemoDataFolder&) = delete;
    DemoDataFolder& operator=(const DemoDataFolder&) = delete;
};

// A second copy ends before it reads or writes anything: playing on in it would lose
// whatever the player did there, and the player's progress is already open in the first.
void refuseSecondCopy(const std::string& dataDir, bool window) {
    px::logLine("data folder: " + dataDir +
                " is in use by another copy of the game; this copy ends without touching it");
    // Short lines: the desktop's message window does not wrap them.
    const char* lines[] = {"Pondrix is already running with this player's progress.",
                           "Carry on in the open window.",
                           "This copy closes and leaves the progress as it is."};
    std::string message;
    for (const char* line : lines) message += (message.empty() ? "" : "\n") + std::string(line);
    std::fprintf(stderr, "pondrix: %s %s %s\n", lines[0], lines[1], lines[2]);
    if (window) px::SystemMessage::show("Pondrix is already running", message);
}

// When the program was started, close to the moment it was launched: now, less the processor
// time its thread has used, which until now went on loading the program and the libraries it
// links (and on what the launching program did in the new process before it started the
// game). A wait for the processor meanwhile only makes it later, never before the process began.
std::chrono::steady_clock::time_point programStart() {
    const auto now = std::chrono::steady_clock::now();
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0) return now;
    return now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec));
}

}  // namespace

int runFromCommandLine(int argc, char** argv) {
    // The game's time in a window counts from the start of the program, rather than from its
    // first frame, which the window and its renderer keep waiting a good while.
    const auto startedAt = programStart();
    Flags flags;
    std::string error;
    if (!parseFlags(argc, argv, flags, error)) {
        if (!error.empty()) std::fprintf(stderr, "pondrix: %s\n", error.c_str());
        std::fputs(kUsage, error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    std::string scriptText;
    if (!flags.script.empty()) {
        std::ifstream in(flags.script, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "pondrix: cannot read script %s\n", flags.script.c_str());
            return 2;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        scriptText = ss.str();
    }

    // Declared before the lock and the game, so that it goes after their last save.
    std::optional<DemoDataFolder> demoData;
    if (!flags.demo.empty() && flags.dataDir.empty()) {
        demoData.emplace();
        if (demoData->path.empty()) {
            std::fputs(
                "pondrix: cannot make a data folder for the demo in the temporary folder "
                "(TMPDIR); give one with --data-dir\n",
                stderr);
            return 2;
        }
    }

    px::RuntimeOptions ro;
    ro.headless = flags.headless;
    ro.width = flags.width;
    ro.height = flags.height;
    ro.dataDir = demoData                ? demoData->path
                 : flags.dataDir.empty() ? defaultDataDir()
                                         : flags.dataDir;
    ro.assetsDir = findAssets();
    ro.frameLog = flags.frameLog;
    ro.startedAt = startedAt;
    if (!flags.clock.empty()) {
        if (!parseClockFlag(flags.clock, ro.clockStartMs, error)) {
            std::fprintf(stderr, "pondrix: %s\n", error.c_str());
            return 2;
        }
    } else {
        ro.clockStartMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    }
    ro.seed = flags.seeded ? flags.seed : static_cast<std::uint64_t>(std::random_device{}());

    GameOptions go;
    go.testMode = flags.testBuild;
    if (!flags.server.empty()) go.server = flags.server;
    go.settingsUrl = flags.settingsUrl;
    go.fromNotification = flags.fromNotification;
    readServiceIds(go);
    go.services = ServiceSettings::load(ro.assetsDir + "/services.conf");
    // A demo's shared pictures go beside its screenshots, unless a pictures folder is set.
    if (!flags.demo.empty() && go.services.picturesDir.empty())
        go.services.picturesDir = flags.demo;

    // One copy of the game at a time owns the data folder: a second one would save over the
    // first one's progress. The lock is held until the game below has written its last save.
    px::FolderLock lock(ro.dataDir);
    if (lock.outcome() == px::FolderLock::Outcome::HeldByOther) {
        refuseSecondCopy(ro.dataDir, !flags.headless);
        return kAlreadyRunning;
    }
    if (lock.outcome() == px::FolderLock::Outcome::Unavailable)
        px::logLine("data folder: " + lock.problem() + "; going on without the lock");

    px::Runtime runtime(ro);
    if (!runtime.ok()) {
        std::fprintf(stderr, "pondrix: no renderer could be made\n");
        return 1;
    }
    int code = 0;
    {
        Game game(runtime, go);
        game.context().onExit = [&runtime] { runtime.quit(); };
        FrameNotes notes(runtime, game);
        if (!flags.demo.empty()) {
            code = Demo(runtime, game).run(flags.demo);
        } else if (!flags.script.empty()) {
            code = ScriptRunner(runtime, game).run(scriptText, flags.script);
        } else {
            if (flags.questLevel >= 0) {
                // Opens the asked quest as soon as the menu has come up.
                game.shell().onRunning().connect([&] {
                    ScriptRunner runner(runtime, game);
                    std::string reason;
                    if (!runner.step("quest " + std::to_string(flags.questLevel) + " " +
                                         std::to_string(flags.questIndex),
                                     reason))
                        std::fprintf(stderr, "pondrix: %s\n", reason.c_str());
                });
            }
            px::TaskScope exitTimer(runtime.tweens());
            if (flags.exitAfterMs > 0)
                exitTimer.after(flags.exitAfterMs / 1000.0, [&game] { game.context().exit(); });
            code = runtime.runWindow();
        }
    }
    return code;
}

}  // namespace pondrix
