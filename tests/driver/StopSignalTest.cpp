#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "driver/ScriptRunner.h"
#include "shell/ProgressDocument.h"
#include "tests/engine/TempFolder.h"
#include "tests/puzzle/PuzzleGame.h"
#include "tests/support/GameProcess.h"

namespace pondrix {
namespace {

using testing::GameHarness;
using testing::GameProcess;

// The hint record of a quest in the save file of dataDir ("" when there is none).
std::string savedHints(const std::string& dataDir, int level, int quest) {
    ProgressDocument saved;
    std::string reason;
    if (!GameHarness::readSaveFileIn(dataDir, saved, reason)) return "";
    return saved.game(level, quest).attribute("hints").value();
}

// A stop signal ends a script between frames, and the save still waiting in its slot is
// written as the game ends.
TEST(StopSignal, EndsTheScriptAndWritesTheWaitingSave) {
    px::test::TempFolder data;
    testing::HarnessOptions options;
    options.dataDir = data.path();
    {
        testing::PuzzleGame g(options);
        g.openQuest(0, 0);
        g.solve();  // saved at once
        g.openQuest(0, 1);
        g.run("tap gameScreen/hintsBtn");  // within the save throttle: waits in its slot
        ProgressDocument unused;
        std::string reason;
        ASSERT_TRUE(g.game().readSaveFile(unused, reason)) << reason;
        ASSERT_NE(savedHints(data.path(), 0, 1).substr(0, 2), "1,") << "the hint's save waits";
        std::raise(SIGTERM);
        ScriptRunner runner(g.game().runtime(), g.game().game());
        const double before = g.now();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runner.run("wait 10\nwait 100000\n", "stop.txt"), 128 + SIGTERM);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("stop.txt:1: stopped by signal 15"), std::string::npos) << err;
        EXPECT_LT(g.now() - before, 20) << "no frame runs after the signal";
    }
    EXPECT_EQ(savedHints(data.path(), 0, 1).substr(0, 2), "1,");
}

// The binary, headless and in a window, ends on SIGTERM and SIGINT with 128 plus the signal,
// after writing its save.
TEST(StopSignal, TheGameEndsCleanlyOnTermAndInterrupt) {
    struct Case {
        const char* mode;
        int signal;
    };
    const Case cases[] = {{"headless", SIGTERM}, {"headless", SIGINT}, {"window", SIGTERM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + strsignal(c.signal));
        px::test::TempFolder folder;
        std::vector<std::string> args{"--data-dir", folder / "data", "--seed", "1"};
        const std::string marker = folder / "started.json";
        if (std::string(c.mode) == "headless") {
            std::ofstream(folder / "play.txt") << "wait 7500\nquest 0 0\nwait 1100\n"
                                                  "tap gameScreen/hintsBtn\nwait 300\ntree "
                                               << marker << "\nwait 86400000\n";
            args.insert(args.end(), {"--headless", "--script", folder / "play.txt"});
        }
        GameProcess game(args, folder / "log.txt");
        ASSERT_TRUE(game.started());
        if (std::string(c.mode) == "headless") {
            ASSERT_TRUE(GameProcess::waitForFile(marker, 60000)) << game.log();
        } else {
            // The window (on the dummy video driver) is up once its first save is written.
            ASSERT_TRUE(GameProcess::waitForFile(folder / "data/air.vbk.pondrix/data.dtb", 60000))
                << game.log();
        }
        game.signal(c.signal);
        ASSERT_TRUE(game.waitForExit(30000)) << "still running after the signal\n" << game.log();
        ASSERT_TRUE(WIFEXITED(game.status())) << game.log();
        EXPECT_EQ(WEXITSTATUS(game.status()), 128 + c.signal) << game.log();
        ProgressDocument saved;
        std::string reason;
        ASSERT_TRUE(GameHarness::readSaveFileIn(folder / "data", saved, reason)) << reason;
        if (std::string(c.mode) == "headless") {
            EXPECT_NE(game.log().find("play.txt:"), std::string::npos) << game.log();
            const std::string record = saved.game(0, 0).attribute("hints").value();
            EXPECT_EQ(record.substr(0, 2), "1,") << "the hint spent is saved: " << record;
        }
    }
}

}  // namespace
}  // namespace pondrix
