/*
 * Drives the script runner against a headless game, one line at a time through step() or as a
 * whole script through run(). A step returns false and fills in a reason when its line is refused,
 * and run() turns the first such refusal into an exit code and a message on stderr. Waits move the
 * game's own loop clock, so the tests can read from now() how much of a script was carried out.
 * Files go into the harness's data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/ScriptRunner.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

using testing::GameHarness;

TEST(ScriptRunner, BadLinesFailWithTheirReason) {
    GameHarness game;
    ScriptRunner runner(game.runtime(), game.game());
    struct Case {
        const char* line;
        const char* reasonPart;
    };
    // Every row must be refused, and each is tried against the same game. The expected reasons
    // also fix the order of the checks: "quest 1e10 0" is told that the level does not exist,
    // although start-up has not ended and "quest 0 0" is refused for that. The limit for a wait is
    // 24 * 60 * 60 * 1000 = 86400000 ms, so 86400001 is the first whole number past it. 1e400 does
    // not fit a double and so counts as no duration, while 1e18 fits and meets the limit.
    const Case cases[] = {
        {"jump 3", "unknown command: jump"},
        {"wait", "usage: wait MS"},
        {"wait -5", "not a duration"},
        {"tap 10", "no object at 10"},
        {"tap 1 2 3", "usage: tap X Y | tap PATH"},
        {"press ten 20", "not a point"},
        {"drag 0 0 10 10 0", "not a step count"},
        {"key home", "unknown key: home"},
        // Typed text and editing keys need something that has started text entry.
        {"type Ann", "nothing takes typed text"},
        {"key enter", "nothing takes typed text"},
        {"key backspace", "nothing takes typed text"},
        {"tap mainScreen/no_such_button", "no object at mainScreen/no_such_button"},
        {"swipe CAT", "no puzzle is open"},
        {"quest 0 0", "has not finished starting"},
        // Arity comes first, for every command.
        {"deactivate now", "usage: deactivate"},
        {"key", "usage: key back"},
        {"type", "usage: type TEXT"},
        {"drag 1 2 3", "usage: drag X1 Y1 X2 Y2 [STEPS]"},
        {"tree", "usage: tree FILE.json"},
        {"release 1", "usage: release X Y"},
        // Numbers are checked before anything converts them or waits on them.
        {"wait nan", "not a duration: nan"},
        {"wait inf", "not a duration: inf"},
        {"wait 1e400", "not a duration"},
        {"wait 1e18", "a wait of more than 86400000 ms (a day): 1e18"},
        {"wait 86400001", "a wait of more than"},
        {"press nan 20", "not a point"},
        {"move 10 -inf", "not a point"},
        {"tap inf inf", "not a point"},
        {"drag 0 0 nan 10", "not a point"},
        {"drag 0 0 10 10 nan", "not a step count: nan"},
        {"drag 0 0 10 10 2.5", "not a step count"},
        {"drag 0 0 10 10 1e10", "a drag of more than 10000 steps: 1e10"},
        {"drag 0 0 10 10 2147483647", "a drag of more than 10000 steps"},
        {"quest nan 0", "not a level and quest: nan 0"},
        {"quest 0 1.5", "not a level and quest"},
        {"quest 1e10 0", "no quest 0 on level 1e10"},
        {"quest 0 -1e300", "no quest -1e300 on level 0"},
    };
    game.advance(700);  // the main menu exists, start-up has not ended
    for (const Case& c : cases) {
        // Fresh for each row, so a reason left by an earlier row cannot satisfy the check.
        std::string reason;
        EXPECT_FALSE(runner.step(c.line, reason)) << c.line;
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.line << " gave: " << reason;
    }
}

TEST(ScriptRunner, StopsAtTheFirstFailingLineAndSkipsComments) {
    GameHarness game;
    ScriptRunner runner(game.runtime(), game.game());
    ::testing::internal::CaptureStderr();
    int code = runner.run("# a comment\n\nwait 100\nbogus\nwait 100000\n", "s.txt");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("s.txt:4: unknown command: bogus"), std::string::npos) << err;
    // Only the wait of 100 ms should have run; the one after the bad line would take the clock far
    // past 1000.
    EXPECT_LT(game.runtime().loop().now(), 1000) << "nothing after the failing line runs";
    // The same runner takes another script after a failed one, and a script that ends in a comment
    // succeeds.
    EXPECT_EQ(runner.run("wait 10\n# done\n", "ok.txt"), 0);
}

TEST(ScriptRunner, LimitsIncludeTheirBound) {
    GameHarness game;
    ScriptLimits limits;
    limits.longestWaitMs = 1000;
    limits.mostDragSteps = 5;
    ScriptRunner runner(game.runtime(), game.game(), limits);
    std::string reason;
    EXPECT_TRUE(runner.step("wait 1000", reason)) << reason;
    // A wait moves the loop clock by exactly the time it names, give or take floating-point error.
    EXPECT_NEAR(game.runtime().loop().now(), 1000, 1e-6);
    EXPECT_FALSE(runner.step("wait 1000.5", reason));
    EXPECT_TRUE(runner.step("drag 0 0 10 10 5", reason)) << reason;
    EXPECT_FALSE(runner.step("drag 0 0 10 10 6", reason));
    // The reason quotes the limit this runner was given, not the default of 10000 that the table
    // above meets.
    EXPECT_NE(reason.find("more than 5 steps"), std::string::npos) << reason;
    // With writeFiles off, the commands that write still succeed, so a script can be tried out
    // without leaving files behind.
    limits.writeFiles = false;
    ScriptRunner dry(game.runtime(), game.game(), limits);
    EXPECT_TRUE(dry.step("tree " + game.dataDir() + "/t.json", reason)) << reason;
    EXPECT_TRUE(dry.step("screenshot " + game.dataDir() + "/s.png", reason)) << reason;
    EXPECT_FALSE(std::filesystem::exists(game.dataDir() + "/t.json"));
    EXPECT_FALSE(std::filesystem::exists(game.dataDir() + "/s.png"));
}

TEST(ScriptRunner, AWriteTheDiskRefusesFailsTheStep) {
    // On Linux /dev/full can be opened, but writes to it fail as on a full disk. The steps must
    // therefore notice an error that comes after the open.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    GameHarness game;
    ScriptRunner runner(game.runtime(), game.game());
    game.advance(1000);
    for (const char* line : {"screenshot /dev/full", "tree /dev/full"}) {
        std::string reason;
        EXPECT_FALSE(runner.step(line, reason)) << line;
        EXPECT_EQ(reason, "cannot write /dev/full") << line;
    }
    std::string reason;
    // The refused writes leave the runner usable: the same command succeeds with a path that can
    // be written.
    EXPECT_TRUE(runner.step("screenshot " + game.dataDir() + "/shot.png", reason)) << reason;
    EXPECT_GT(std::filesystem::file_size(game.dataDir() + "/shot.png"), 1000u);
}

TEST(ScriptRunner, TreeListsTheShellWithGlobalBounds) {
    GameHarness game;
    ScriptRunner runner(game.runtime(), game.game());
    const std::string path = game.dataDir() + "/tree.json";
    std::string reason;
    ASSERT_TRUE(runner.step("wait 1000", reason));
    ASSERT_TRUE(runner.step("tree " + path, reason)) << reason;
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string json = ss.str();
    // rfind with position 0 can match only at the very start, so this tests that the shell is the
    // root of the tree.
    EXPECT_EQ(json.rfind("{\"name\": \"shell\", \"class\": \"Main\"", 0), 0u) << json.substr(0, 80);
    EXPECT_NE(json.find("\"name\": \"mainScreen\""), std::string::npos);
    EXPECT_NE(json.find("\"text\": \"Loading...\""), std::string::npos);
    // Bounds are global, in stage pixels: the intro's logo sits inside the 720x1280 stage.
    const auto logo = json.find("\"name\": \"logo\"");
    ASSERT_NE(logo, std::string::npos);
    // Takes the first bounds after the logo's name, which relies on each object writing its name
    // before its bounds. The searched text is 16 characters long, so the number starts at bounds +
    // 16; stod stops at the first character that cannot belong to it, so a slice of 12 may run
    // past its end.
    const auto bounds = json.find("\"bounds\": {\"x\": ", logo);
    double x = std::stod(json.substr(bounds + 16, 12));
    EXPECT_GT(x, 100);
    EXPECT_LT(x, 620);
}

}  // namespace
}  // namespace pondrix
