#include <gtest/gtest.h>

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
    const Case cases[] = {
        {"jump 3", "unknown command: jump"},
        {"wait", "usage: wait MS"},
        {"wait -5", "not a duration"},
        {"tap 10", "no object at 10"},
        {"tap 1 2 3", "usage: tap X Y | tap PATH"},
        {"press ten 20", "not a point"},
        {"drag 0 0 10 10 0", "not a step count"},
        {"key home", "unknown key: home"},
        {"tap mainScreen/no_such_button", "no object at mainScreen/no_such_button"},
        {"swipe CAT", "no puzzle is open"},
        {"quest 0 0", "has not finished starting"},
    };
    game.advance(700);  // the main menu exists, start-up has not ended
    for (const Case& c : cases) {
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
    EXPECT_LT(game.runtime().loop().now(), 1000) << "nothing after the failing line runs";
    EXPECT_EQ(runner.run("wait 10\n# done\n", "ok.txt"), 0);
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
    EXPECT_EQ(json.rfind("{\"name\": \"shell\", \"class\": \"Main\"", 0), 0u) << json.substr(0, 80);
    EXPECT_NE(json.find("\"name\": \"mainScreen\""), std::string::npos);
    EXPECT_NE(json.find("\"text\": \"Loading...\""), std::string::npos);
    // Bounds are global, in stage pixels: the intro's logo sits inside the 720x1280 stage.
    const auto logo = json.find("\"name\": \"logo\"");
    ASSERT_NE(logo, std::string::npos);
    const auto bounds = json.find("\"bounds\": {\"x\": ", logo);
    double x = std::stod(json.substr(bounds + 16, 12));
    EXPECT_GT(x, 100);
    EXPECT_LT(x, 620);
}

}  // namespace
}  // namespace pondrix
