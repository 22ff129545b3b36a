#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "competition/CompetitionGameScreen.h"
#include "competition/CompetitionScreen.h"
#include "driver/ScriptRunner.h"
#include "engine/KeyValueStore.h"
#include "engine/Renderer.h"
#include "engine/SoundPlayer.h"
#include "engine/Stage.h"
#include "menus/CategoryScreen.h"
#include "menus/ExitScreen.h"
#include "menus/LevelsScreen.h"
#include "menus/MainScreen.h"
#include "menus/MenuArt.h"
#include "menus/RateScreen.h"
#include "menus/SettingsScreen.h"
#include "menus/ShopScreen.h"
#include "puzzle/GameScreen.h"
#include "puzzle/PuzzleFrame.h"
#include "shell/GameSounds.h"
#include "shell/Main.h"
#include "shell/Notification.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;

TEST(StageScaling, VisibleAreaFollowsTheScreen) {
    struct Case {
        int w, h;
        double scale;
        int visibleW, visibleH;
    };
    const Case cases[] = {
        {720, 1600, 1.5, 480, 1067},          {768, 1024, 1024.0 / 768, 576, 768},
        {1080, 1920, 2.25, 480, 854},         {480, 768, 1.0, 480, 768},
        {1536, 2048, 2048.0 / 768, 576, 768},
    };
    for (const Case& c : cases) {
        HarnessOptions o;
        o.width = c.w;
        o.height = c.h;
        GameHarness game(o);
        EXPECT_DOUBLE_EQ(game.context().scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(game.context().visibleWidth(), c.visibleW) << c.w << "x" << c.h;
        EXPECT_EQ(game.context().visibleHeight(), c.visibleH) << c.w << "x" << c.h;
    }
}

// What the shell shows at each moment of start-up, read from the display list.
TEST(StartUp, ScreensArriveOnTimeBehindTheIntro) {
    GameHarness game;
    ScreenStack& screens = game.screens();
    Main& shell = game.shell();
    auto names = [&] {
        std::vector<std::string> out;
        for (px::DisplayObject* c : shell.children()) out.push_back(c->name);
        return out;
    };
    game.advance(590);
    EXPECT_EQ(screens.find(ScreenId::Main), nullptr);
    game.advance(20);  // 610 ms
    ASSERT_NE(screens.find(ScreenId::Main), nullptr);
    EXPECT_EQ(shell.childAt(shell.numChildren() - 1), screens.find(ScreenId::Main));
    // 1610 ms: all twelve made, each new one beneath the rest; the puzzle's ask-a-friend
    // panel comes with the puzzle, the name panel with the exit screen.
    game.advance(1000);
    std::vector<std::string> expected = {"mc_notification",
                                         "panel_name",
                                         "exitScreen",
                                         "rateScreen",
                                         "settingsScreen",
                                         "shopScreen",
                                         "competitionGameScreen",
                                         "competitionScreen",
                                         "levelsScreen",
                                         "categoryScreen",
                                         "panel_askAFriend",
                                         "gameScreen",
                                         "gameBG",
                                         "mainScreen"};
    EXPECT_EQ(names(), expected);
    EXPECT_TRUE(screens.get<MainScreen>(ScreenId::Main).intro().visible);
    game.advance(100);  // 1710 ms: init detached all but the menu
    EXPECT_EQ(names(), (std::vector<std::string>{"gameBG", "mainScreen"}));
    // Kept from drawing while beneath the intro, they show whenever they open.
    for (Screen* s : screens.screens()) EXPECT_TRUE(s->visible) << s->name;
    EXPECT_NE(shell.state(), ShellState::Running);
    game.startUp();
    EXPECT_EQ(shell.state(), ShellState::Running);
    EXPECT_FALSE(screens.get<MainScreen>(ScreenId::Main).intro().visible);
    // The menu opens 5 s after the progress is ready, which is at least 6.7 s after start.
    EXPECT_GE(game.runtime().loop().now(), 6700);
    EXPECT_LE(game.runtime().loop().now(), 7200);
}

// The idle frames before the main menu's tick make, a piece each, what the first screens show,
// and stop once nothing is left: never two pieces in one frame, never in the frames that make
// the screens.
TEST(StartUp, PiecesMadeAheadTakeOneIdleFrameEachBeforeTheMenu) {
    constexpr int kEndless = 1 << 20;
    for (const int pieces : {0, 3, kEndless}) {
        SCOPED_TRACE(pieces);
        const std::string dataDir = GameHarness::makeTempDir();
        {
            px::Runtime runtime(GameHarness::runtimeOptions(HarnessOptions{}, dataDir));
            GameOptions go;
            go.server = HarnessOptions{}.server;
            go.services.picturesDir = dataDir + "/pictures";
            int frame = 0;
            runtime.loop().onFrame().connect([&](double) { ++frame; });
            std::vector<int> frames;
            std::vector<double> times;
            ShellParts parts = Game::parts();
            parts.prepareAhead = [&](GameContext&) {
                frames.push_back(frame);
                times.push_back(runtime.loop().now());
                return static_cast<int>(frames.size()) <= pieces;
            };
            Main shell(runtime, go, std::move(parts));
            EXPECT_TRUE(frames.empty()) << "nothing is made before the first frame";
            runtime.advance(2000);
            if (pieces == kEndless)
                EXPECT_GE(frames.size(), 6u) << "room for three backdrops of two steps each";
            else
                EXPECT_EQ(frames.size(), static_cast<std::size_t>(pieces) + 1)
                    << "asked again after it said nothing was left";
            for (std::size_t i = 1; i < frames.size(); ++i)
                EXPECT_LT(frames[i - 1], frames[i]) << "two pieces in one frame";
            for (double t : times) EXPECT_LT(t, 600) << "a piece in the main menu's frame";
        }
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
}

// In the game, the backdrops of the intro, the menus and the puzzle, and the rasters of the
// art the intro's first frame draws, are all made before the main menu's tick, so the frames
// that make the first screens only show them; the intro's first drawing takes the rasters.
TEST(StartUp, FirstBackdropsAndArtAreMadeBeforeTheMenu) {
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1080, 1920}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        HarnessOptions o;
        o.width = w;
        o.height = h;
        GameHarness game(o);
        game.advance(590);
        EXPECT_EQ(game.screens().find(ScreenId::Main), nullptr);
        EXPECT_FALSE(MainScreen::prepareAhead(game.context())) << "the intro's or the menus' left";
        EXPECT_FALSE(PuzzleFrame::prepareBackdrop(game.context())) << "the puzzle's left";
        EXPECT_FALSE(MainScreen::prepareArt(game.context())) << "the brain's or the logo's left";
        const px::PreparedRasters& rasters = game.runtime().renderer().preparedRasters();
        EXPECT_EQ(rasters.waiting(), 2u);
        game.advance(30);
        ASSERT_NE(game.screens().find(ScreenId::Main), nullptr);
        game.runtime().draw();  // the intro's first frame
        EXPECT_EQ(rasters.waiting(), 0u) << "the intro's frame made a raster of its own";
    }
}

// While a quest is played no open screen shows the menus' backdrop, so its picture (the size
// of the screen) is let go, and the quest list makes it again when the player comes back; the
// puzzle's, kept as a strip, stays made for the next quest.
TEST(Backdrops, TheMenusIsLetGoWhileAQuestIsPlayed) {
    GameHarness game;
    game.startUp();
    GameContext& context = game.context();
    ScriptRunner runner(game.runtime(), game.game());
    auto menusMade = [&] {
        // Asking to prepare it says whether anything was left to make; once made, it stays.
        return !context.prepareBackdrop(MenuArt::kBackdropDesign, &MenuArt::backdrop);
    };
    ASSERT_EQ(runner.run("tap mainScreen/btn_play\nwait 3500\n", "to-the-levels"), 0);
    EXPECT_TRUE(menusMade()) << "the level list shows it";

    ASSERT_EQ(runner.run("quest 0 0\nwait 1100\n", "to-the-quest"), 0);
    ASSERT_TRUE(game.screens().get<GameScreen>(ScreenId::Game).isOpen());
    EXPECT_FALSE(PuzzleFrame::prepareBackdrop(context)) << "the puzzle's is shown";
    EXPECT_TRUE(context.prepareBackdrop(MenuArt::kBackdropDesign, &MenuArt::backdrop))
        << "let go while no screen shows it";
    context.forgetBackdrop(MenuArt::kBackdropDesign);  // the drawing the probe prepared

    ASSERT_EQ(runner.run("key back\nwait 1500\n", "back-to-the-levels"), 0);
    ASSERT_TRUE(game.screens().get<CategoryScreen>(ScreenId::Category).isOpen());
    game.runtime().draw();
    EXPECT_TRUE(menusMade()) << "made again for the quest list";
    EXPECT_FALSE(PuzzleFrame::prepareBackdrop(context)) << "the puzzle's strip stays";
}

TEST(Sounds, LetterTonesAndTheSoundsSwitch) {
    GameHarness game;
    game.startUp();
    GameContext& context = game.context();
    std::vector<px::SoundPlay> played;
    px::SoundPlayer& player = context.soundPlayer();
    player.onPlay().connect([&](const px::SoundPlay& p) { played.push_back(p); });
    struct Case {
        int letters;
        const char* asset;  // null: silent
    };
    const Case cases[] = {
        {0, nullptr}, {1, "Sound1"}, {11, "Sound11"}, {15, "Sound11"}, {-3, nullptr}};
    for (const Case& c : cases) {
        played.clear();
        context.sounds().playLetterSound(c.letters);
        if (!c.asset) {
            EXPECT_TRUE(played.empty()) << c.letters;
            continue;
        }
        ASSERT_EQ(played.size(), 1u) << c.letters;
        EXPECT_EQ(played[0].name, c.asset);
        EXPECT_DOUBLE_EQ(played[0].offsetMs, 50);
        EXPECT_DOUBLE_EQ(played[0].volume, 0.25);
        EXPECT_DOUBLE_EQ(played[0].fadeSec, 0.7);
    }
    played.clear();
    context.sounds().playButtonSound();
    context.sounds().playWordFoundSound();
    context.sounds().playLevelCompleteSound();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].name, "ButtonSound");
    EXPECT_DOUBLE_EQ(played[0].offsetMs, 70);
    EXPECT_DOUBLE_EQ(played[1].fadeSec, 1.5);
    EXPECT_DOUBLE_EQ(played[2].volume, 0.75);

    context.progress().setField("sounds", "OFF");
    played.clear();
    context.sounds().playButtonSound();
    context.sounds().playLetterSound(3);
    context.sounds().playWordFoundSound();
    context.sounds().playLevelCompleteSound();
    EXPECT_TRUE(played.empty());
}

TEST(BackKey, IgnoredDuringTheIntroAndOpensTheExitScreenOnTheMenu) {
    GameHarness game;
    ScreenStack& screens = game.screens();
    Main& shell = game.shell();
    px::Stage& stage = game.runtime().stage();
    game.advance(5000);  // progress ready, menu not open yet
    ASSERT_EQ(shell.state(), ShellState::Ready);
    stage.backKey();
    EXPECT_FALSE(screens.get<ExitScreen>(ScreenId::Exit).isOpen())
        << "the intro ignores the back key";
    EXPECT_NE(shell.state(), ShellState::Stopped);

    game.startUp();
    screens.setAnimating(
        true);  // as during the menu's entrance: the exit screen opens all the same
    stage.backKey();
    EXPECT_TRUE(screens.get<ExitScreen>(ScreenId::Exit).isOpen());
}

// Each topmost child turns the back key into a press on one control of its own.
TEST(BackKey, PressesTheControlOfTheTopmostScreen) {
    GameHarness game;
    game.startUp();
    GameContext& context = game.context();
    ScreenStack& screens = game.screens();
    Main& shell = game.shell();
    struct Case {
        const char* what;
        Screen* screen;
        const char* control;  // path inside the screen that must receive the press
    };
    const Case cases[] = {
        {"exit screen", screens.find(ScreenId::Exit), "BG"},
        {"rate screen", screens.find(ScreenId::Rate), "BG"},
        {"settings screen", screens.find(ScreenId::Settings), "BG"},
        {"hints screen", screens.find(ScreenId::Shop), "BG"},
        {"level list", screens.find(ScreenId::Levels), "backBtn"},
        {"competition lobby", screens.find(ScreenId::Competition), "backBtn"},
        {"competition puzzle", screens.find(ScreenId::CompetitionGame), "backBtn"},
        {"quest screen", screens.find(ScreenId::Category), "backBtn"},
        {"puzzle", screens.find(ScreenId::Game), "backBtn"},
    };
    for (const Case& c : cases) {
        px::DisplayObject* control = c.screen->findPath(c.control);
        if (!control) {
            ADD_FAILURE() << c.what << " has no " << c.control;
            continue;
        }
        shell.addChild(*c.screen);
        int presses = 0;
        auto id = control->onPointer().connect([&](const px::PointerEvent& e) {
            if (e.phase == px::PointerPhase::Tap) ++presses;
        });
        screens.setAnimating(true);  // the simulated press meets the same gate as a real one
        game.runtime().stage().backKey();
        control->onPointer().disconnect(id);
        screens.setAnimating(false);
        EXPECT_EQ(presses, 1) << c.what;
        c.screen->removeFromParent();
    }
    // The toast on top: nothing happens and the game goes on.
    shell.addChild(context.notification());
    game.runtime().stage().backKey();
    EXPECT_FALSE(screens.get<ExitScreen>(ScreenId::Exit).isOpen());
    EXPECT_EQ(shell.state(), ShellState::Running);
}

TEST(GameTimer, CountsActiveSecondsAndRepairsTheStoredValue) {
    GameHarness game;
    GameContext& context = game.context();
    game.startUp();
    context.store().set("gameTimer", "not a number");
    game.advance(1000);
    EXPECT_EQ(context.store().get("gameTimer").value_or(""), "1");
    game.runtime().stage().deactivate();
    game.advance(5000);
    EXPECT_EQ(context.store().get("gameTimer").value_or(""), "1") << "no ticks in the background";
    game.runtime().stage().activate();
    game.advance(999);
    EXPECT_EQ(context.store().get("gameTimer").value_or(""), "1")
        << "the next tick is a full second later";
    game.advance(2);
    EXPECT_EQ(context.store().get("gameTimer").value_or(""), "2");
}

TEST(GameTimer, StoredSecondsAreReadByTheNumberRuleAndNeverOverflow) {
    struct Case {
        const char* stored;
        const char* afterTick;
    };
    const Case cases[] = {
        {"41", "42"},
        {" 7 ", "8"},
        {"3.5", "4"},
        {"1e300", "1"},
        {"-5", "1"},
        {"99999999999999999999", "1"},
        {"9223372036854775807", "9223372036854775807"},
    };
    GameHarness game;
    GameContext& context = game.context();
    game.startUp();
    for (const Case& c : cases) {
        // Right after a tick, so that the next second holds exactly one.
        context.store().set("gameTimer", "100");
        ASSERT_TRUE(game.advanceUntil([&] { return context.store().get("gameTimer") != "100"; }));
        context.store().set("gameTimer", c.stored);
        EXPECT_GE(context.gameTimerSeconds(), 0) << c.stored;
        game.advance(1020);
        EXPECT_EQ(context.store().get("gameTimer").value_or(""), c.afterTick) << c.stored;
    }
}

TEST(Deactivation, WritesTheWaitingSaveAndCommitsTheStoreAtOnce) {
    // In the background a phone may end the game without a word: nothing may wait then.
    GameHarness game;
    GameContext& context = game.context();
    game.startUp();
    context.progress().setField("hints", "31");
    context.saveXML();  // long after the last write: at once
    context.progress().setField("hints", "32");
    context.saveXML();  // within three seconds of it: waits in the save slot
    game.advance(1000);
    game.runtime().stage().deactivate();

    const std::optional<std::string> storeCopy =
        px::KeyValueStore(game.dataDir(), "PondrixVBK").get("dataXML");
    ASSERT_TRUE(storeCopy);
    EXPECT_NE(storeCopy->find("<hints>32</hints>"), std::string::npos);
    EXPECT_EQ(px::KeyValueStore(game.dataDir(), "PondrixVBK").get("gameTimer"),
              context.store().get("gameTimer"))
        << "the active seconds are committed too";
    ProgressDocument saved;
    std::string reason;
    ASSERT_TRUE(game.readSaveFile(saved, reason)) << reason;
    EXPECT_EQ(saved.field("hints"), "32");
}

}  // namespace
}  // namespace pondrix
