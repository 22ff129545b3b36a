// The name panel of the desktop sign-in: typing and deleting whole characters, refusals that
// keep the panel open with their reason, every way of giving the name up, and a good name
// registered with the game's own server and remembered for the next start.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "competition/CompetitionScreen.h"
#include "driver/ScriptRunner.h"
#include "engine/TextInput.h"
#include "engine/Utf8.h"
#include "menus/NamePanel.h"
#include "shell/DisplayName.h"
#include "shell/GGS.h"
#include "tests/engine/TempFolder.h"
#include "tests/menus/MenuGame.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ServerProgram.h"

namespace pondrix {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;
using testing::MenuGame;

// A started game whose sign-in asks for a name; nothing listens at its server unless a test
// gives one, so a name that is accepted fails only later, at the server.
class NamePanelTest : public ::testing::Test {
protected:
    void start(HarnessOptions options = {}) {
        game = std::make_unique<GameHarness>(options);
        game->startUp();
        runner = std::make_unique<ScriptRunner>(game->runtime(), game->game());
    }
    GGS& ggs() { return game->context().ggs(); }
    NamePanel& panel() { return game->screen<NamePanel>(ScreenId::Name); }
    // Starts a sign-in and waits for the panel's entrance to end.
    void ask() {
        ggs().signIn();
        game->advance(700);
        ASSERT_TRUE(panel().isOpen());
    }
    void run(const std::string& line) {
        std::string reason;
        ASSERT_TRUE(runner->step(line, reason)) << line << ": " << reason;
    }
    std::string shown(const char* part) {
        return MenuGame::textOf(*panel().findPath(std::string("container/") + part));
    }
    double caretX() { return panel().findPath("container/mc_box/inside/mc_caret")->x; }

    std::unique_ptr<GameHarness> game;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(NamePanelTest, OpensWithTheOfferedNameAndEditsWholeCharacters) {
    start();
    EXPECT_FALSE(game->runtime().textInput().active());
    ask();
    EXPECT_EQ(panel().typed(), DisplayName::offeredForThisUser());
    EXPECT_EQ(shown("title"), NamePanel::kTitle);
    EXPECT_EQ(shown("mc_box/inside/txt_name"), panel().typed());
    EXPECT_TRUE(game->runtime().textInput().active());
    for (std::size_t n = px::Utf8::count(panel().typed()); n > 0; --n) run("key backspace");
    ASSERT_EQ(panel().typed(), "");

    struct Step {
        const char* line;
        const char* typed;
    };
    const Step steps[] = {
        {"key backspace", ""},  // nothing to delete
        {"type A", "A"},
        {"type \xC3\xA9", "A\xC3\xA9"},
        {"type \xE6\x97\xA5\xE6\x9C\xAC", "A\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC"},
        {"type \xF0\x9F\x99\x82", "A\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x99\x82"},
        {"key backspace", "A\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC"},
        {"key backspace", "A\xC3\xA9\xE6\x97\xA5"},
        {"key backspace", "A\xC3\xA9"},
        {"type Ann Lee",
         "A\xC3\xA9"
         "Ann Lee"},
        {"key backspace",
         "A\xC3\xA9"
         "Ann Le"},
        // Characters that markup reads show as typed.
        {"type <b>&amp;",
         "A\xC3\xA9"
         "Ann Le<b>&amp;"},
    };
    double caret = caretX();
    for (const Step& s : steps) {
        const std::size_t before = panel().typed().size();
        run(s.line);
        EXPECT_EQ(panel().typed(), s.typed) << s.line;
        EXPECT_EQ(shown("mc_box/inside/txt_name"), s.typed) << s.line;
        // The caret follows the end of the text.
        const double now = caretX();
        if (panel().typed().size() > before) {
            EXPECT_GT(now, caret) << s.line;
        } else if (panel().typed().size() < before) {
            EXPECT_LT(now, caret) << s.line;
        }
        caret = now;
    }

    // Far past the rules' limit the box stops taking more; the caret stays inside the box.
    run("type " + std::string(80, 'x'));
    EXPECT_EQ(px::Utf8::count(panel().typed()), NamePanel::kMostTyped);
    px::DisplayObject& box = *panel().findPath("container/mc_box");
    EXPECT_LT(caretX(), box.getChildByName("BG")->width());
}

TEST_F(NamePanelTest, ARefusedNameKeepsThePanelOpenWithItsReason) {
    start();
    ask();
    const std::string longName(DisplayName::kMaxCharacters + 1, 'n');
    for (const std::string& name : {std::string("A"), std::string("   "), longName,
                                    std::string("Ann\tLee"), std::string("")}) {
        SCOPED_TRACE(name);
        panel().setTyped(name);
        run("key enter");
        game->advance(1000);
        ASSERT_TRUE(panel().isOpen());
        const std::string reason = DisplayName::check(name).refusal;
        ASSERT_FALSE(reason.empty());
        EXPECT_EQ(panel().refusal(), reason);
        EXPECT_EQ(shown("txt_refusal"), reason);
        EXPECT_EQ(panel().typed(), name);  // left for the player to mend
        EXPECT_TRUE(ggs().waitingForName());
        EXPECT_TRUE(game->runtime().textInput().active());
    }
    // OK says the same as Enter; the script's sign-in goes through the panel too.
    panel().setTyped("B");
    run("tap panel_name/container/btn_ok");
    EXPECT_EQ(panel().refusal(), DisplayName::check("B").refusal);
    std::string reason;
    EXPECT_FALSE(runner->step("sign-in Z", reason));
    EXPECT_EQ(reason, DisplayName::check("Z").refusal);
    EXPECT_EQ(panel().typed(), "Z");

    // A name the rules take closes the panel, its reason gone.
    run("sign-in Ann Lee");
    EXPECT_EQ(panel().refusal(), "");
    EXPECT_FALSE(ggs().waitingForName());
    game->advance(1000);
    EXPECT_FALSE(panel().isOpen());
    EXPECT_FALSE(game->runtime().textInput().active());
}

TEST_F(NamePanelTest, EveryWayOfClosingItGivesTheSignInUp) {
    start();
    const char* ways[] = {
        "tap panel_name/container/btn_cancel", "key back",
        "tap 20 20",  // the cover, outside the panel
    };
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        ask();
        run(way);
        // The sign-in fails at once, while the panel still leaves.
        EXPECT_FALSE(ggs().waitingForName());
        EXPECT_FALSE(game->runtime().textInput().active());
        game->advance(1000);
        EXPECT_FALSE(panel().isOpen());
        EXPECT_FALSE(ggs().signedIn());
        std::string reason;
        EXPECT_FALSE(runner->step("sign-in Ann", reason)) << "nothing waits any more";
    }
    // The next sign-in asks again.
    ask();
}

// The whole way against the game's own server: the lobby's sign-in opens the panel, the
// player types a name and presses OK, the lobby shows its signed-in view, and the next start
// signs in with the remembered name without asking.
TEST(NamePanelEndToEnd, AGoodNameRegistersAndIsNotAskedForAgain) {
    px::test::TempFolder server;
    testing::ServerProgram program({"--listen", "127.0.0.1:0", "--data-dir", server.path()});
    ASSERT_GT(program.port(), 0);
    px::test::TempFolder data;
    HarnessOptions options;
    options.server = "http://127.0.0.1:" + std::to_string(program.port());
    options.dataDir = data.path();
    {
        GameHarness game(options);
        game.startUp();
        ScriptRunner runner(game.runtime(), game.game());
        game.screens().handle([&] { game.screens().replace(ScreenId::Competition); });
        game.advance(700);
        auto& lobby = game.screen<CompetitionScreen>(ScreenId::Competition);
        auto& panel = game.screen<NamePanel>(ScreenId::Name);
        ASSERT_TRUE(lobby.isOpen());
        ASSERT_TRUE(panel.isOpen()) << "the lobby's sign-in asks for a name";
        EXPECT_EQ(game.screens().top(), &panel);
        panel.setTyped("");
        std::string reason;
        for (const char* line : {"type Ann Lee", "tap panel_name/container/btn_ok"})
            ASSERT_TRUE(runner.step(line, reason)) << line << ": " << reason;
        ASSERT_TRUE(game.advanceUntil([&] { return game.context().ggs().signedIn(); }, 10'000));
        EXPECT_EQ(game.context().ggs().playerName(), "Ann Lee");
        game.advance(1500);
        EXPECT_FALSE(panel.isOpen());
        EXPECT_TRUE(lobby.isOpen());
        EXPECT_FALSE(lobby.btn_signin().visible) << "the lobby shows its signed-in view";
    }
    GameHarness again(options);
    again.startUp();
    ASSERT_TRUE(again.advanceUntil([&] { return again.context().ggs().signedIn(); }, 10'000));
    EXPECT_EQ(again.context().ggs().playerName(), "Ann Lee");
    EXPECT_FALSE(again.context().ggs().waitingForName());
    EXPECT_FALSE(again.screen<NamePanel>(ScreenId::Name).isOpen());
}

}  // namespace
}  // namespace pondrix
