/*
 * Plays quests on a simulated clock and checks what their completion changes, shows, reports and
 * leads to. The usual path is to open a quest, solve it and advance time while the screen goes
 * from Loading through Playing to Completed, then to the next quest or, after the tenth, to
 * LevelComplete and the level list. Progress is updated as soon as the quest is solved, so values
 * to compare against are read before that. Other tests interrupt this path with presses, early
 * closing, a restart or damaged content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/MovieClip.h"
#include "engine/SoundPlayer.h"
#include "engine/Stage.h"
#include "menus/CategoryScreen.h"
#include "menus/LevelsScreen.h"
#include "menus/RateScreen.h"
#include "puzzle/Board.h"
#include "puzzle/BrainAnimations.h"
#include "puzzle/IqCounter.h"
#include "puzzle/LetterDrop.h"
#include "puzzle/LevelCompletedPanel.h"
#include "puzzle/QuestCompletion.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/TriviaList.h"
#include "shell/Notification.h"
#include "tests/puzzle/PuzzleGame.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/RecordServer.h"

namespace pondrix {
namespace {

using testing::analyticsLines;
using testing::countEvents;
using testing::HarnessOptions;
using testing::PostedRecord;
using testing::PuzzleGame;
using testing::RecordServer;
using Phase = GameScreen::Phase;

// A sentence of exactly 60 characters, so the panel stays (13 + 60) / 20 + 1 = 4.65 s.
const std::string kSixty = "a honeybee has five eyes, two big ones and three very small?";

// Leaves the panel a single sentence to choose, which makes its text and its waiting time
// predictable. The expectation catches a sentence that the trivia parser would reject.
TriviaList oneSentence(const std::string& s) {
    std::vector<TriviaProblem> problems;
    TriviaList list = TriviaList::fromText(s + "\n", problems);
    EXPECT_TRUE(problems.empty());
    return list;
}

TEST(GameScreen, FirstCompletionRaisesIqSavesOnceAndMovesOn) {
    PuzzleGame g({}, true);
    // A level below 0 would mean the quest wasn't found. The quest must not be the level's last,
    // since the end of this test expects another one to load.
    auto [level, quest] = g.findQuest(testing::kQuest23);
    ASSERT_GE(level, 0);
    ASSERT_LT(quest, 9) << "a quest with one more after it";
    // The quest adds a hundredth for each letter, so 23 letters take 1.5 to 1.73.
    g.progress().setField("iq", "1.5");
    g.openQuest(level, quest);
    ASSERT_EQ(g.screen().phase(), Phase::Playing);
    // Counted before solving, so the final comparison covers both the completion and the loading
    // of the next quest: one write in all.
    const int writes = g.context().progressStore().writes();
    g.solve();

    LevelCompletedPanel& panel = g.screen().panel_levelCompleted();
    EXPECT_EQ(g.progress().field("iq"), "1.73");
    EXPECT_STREQ(g.progress().game(level, quest).attribute("done").value(), "1");
    // One finished quest doesn't finish its level.
    EXPECT_STREQ(g.progress().level(level).attribute("done").value(), "0");
    EXPECT_TRUE(panel.visible);
    EXPECT_TRUE(g.screens().animating());
    const auto& congratulations = GameScreen::congratulationTexts();
    EXPECT_NE(
        std::find(congratulations.begin(), congratulations.end(), PuzzleGame::text(panel.title())),
        congratulations.end());
    const std::string proverb = PuzzleGame::text(panel.proverb());
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(proverb.rfind("Did you know ", 0), 0u) << proverb;
    EXPECT_EQ(proverb.back(), '?');
    // Exactly one of the celebrations plays.
    int playing = 0;
    // Animations are numbered from 1, so the loop includes kCount itself.
    for (int n = 1; n <= BrainAnimations::kCount; ++n) {
        px::MovieClip& clip = panel.animations().animation(n);
        if (clip.visible && clip.isPlaying()) ++playing;
    }
    EXPECT_EQ(playing, 1);
    // The counter: 1.50 at once, 1.73 about 2.5 s later.
    EXPECT_EQ(PuzzleGame::text(panel.intelligence()), "1.50");
    // Slightly more than the counter's running time, so its last value is showing.
    g.advance(2600);
    EXPECT_EQ(PuzzleGame::text(panel.intelligence()), "1.73");

    // The next quest of the level loads on the same screen, without another save.
    ASSERT_TRUE(g.advanceUntil([&] { return g.screen().phase() == Phase::Loading; }, 6000));
    EXPECT_EQ(g.screen().questIndex(), quest + 1);
    EXPECT_FALSE(panel.visible);
    g.advance(4000);
    EXPECT_EQ(g.context().progressStore().writes(), writes + 1);
}

TEST(GameScreen, ReplayShowsThePanelButChangesNothing) {
    PuzzleGame g;
    g.progress().setField("iq", "3.1");
    // The tenth quest and the level are marked done as well, so that replaying quest 9 later in
    // this test can't count as a first completion.
    g.progress().game(2, 9).attribute("done").set_value("1");
    g.progress().level(2).attribute("done").set_value("1");
    g.openQuest(2, 3);
    // Marked done before the snapshot is taken; otherwise solving it would be a first completion
    // and change the document.
    g.progress().game(2, 3).attribute("done").set_value("1");
    const std::string before = g.progress().serialize();
    const std::string hints = g.progress().field("hints");
    const int writes = g.context().progressStore().writes();
    g.solve();
    EXPECT_TRUE(g.screen().panel_levelCompleted().visible);
    // The counter runs up to the stored score from that less the quest's letters / 100.
    int letters = 0;
    for (const std::string& w : g.words()) letters += static_cast<int>(w.size());
    // The stored 3.1 is 310 hundredths. A quest of 23 letters would start the counter at 287,
    // shown as 2.87.
    EXPECT_EQ(PuzzleGame::text(g.screen().panel_levelCompleted().intelligence()),
              QuestCompletion::twoDecimals(310 - letters));
    ASSERT_TRUE(g.advanceUntil([&] { return g.screen().questIndex() == 4; }, 3000));
    EXPECT_EQ(g.progress().serialize(), before);
    // The replayed tenth quest of a done level ends at the level list with no bonus.
    g.openQuest(2, 9);
    g.solve();
    ASSERT_TRUE(g.advanceUntil([&] { return g.screen().phase() == Phase::LevelComplete; }, 8000));
    EXPECT_FALSE(g.context().notification().isOpen()) << "no bonus, no toast";
    ASSERT_TRUE(g.advanceUntil(
        [&] { return g.screens().get<LevelsScreen>(ScreenId::Levels).isOpen(); }, 4000));
    EXPECT_FALSE(g.screen().isOpen());
    // Leaves time for a delayed save or bonus to appear before the write count and the hints are
    // compared.
    g.advance(4000);
    EXPECT_EQ(g.context().progressStore().writes(), writes);
    EXPECT_EQ(g.progress().field("hints"), hints);
}

// The first completion of a level's last quest: the bonus, the reports, the toast before the
// level's title, and the level list at the end.
TEST(GameScreen, TenthQuestPaysTheBonusReportsAndEndsAtTheLevelList) {
    // The two cases cover both bonus sizes, and with them the plural and the singular wording of
    // the toast.
    struct Case {
        int level;
        int bonus;
        const char* action;
        const char* toast;
    };
    for (const Case& c : {Case{3, 2, "HINT_LVL_2", "You received 2 hints."},
                          Case{31, 1, "HINT_LVL_1", "You received 1 hint."}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Each case has its own server and game, so records and events counted at the end belong
        // to that case alone.
        RecordServer server;
        HarnessOptions options;
        options.server = server.url();
        PuzzleGame g(options);
        g.openQuest(c.level, 9);
        // Read before solving, since the bonus is added at completion, well before the toast
        // announces it.
        const int hints = std::stoi(g.progress().field("hints"));
        // Kept for the completion record, whose word field must hold the quest's first word.
        const std::vector<std::string> words = g.words();
        g.solve();
        EXPECT_EQ(g.progress().field("hints"), std::to_string(hints + c.bonus));
        EXPECT_STREQ(g.progress().level(c.level).attribute("done").value(), "1");
        EXPECT_EQ(g.screen().bonusHints(), c.bonus);

        ASSERT_TRUE(
            g.advanceUntil([&] { return g.screen().phase() == Phase::LevelComplete; }, 8000));
        EXPECT_EQ(g.screen().currentName(),
                  g.context().levelData().level(c.level).attribute("name").value());
        GameContext& context = g.context();
        ScreenStack& screens = g.screens();
        ASSERT_TRUE(context.notification().isOpen());
        EXPECT_EQ(PuzzleGame::text(*context.notification().getChildByName("txt")), c.toast);
        LevelCompletedPanel& panel = g.screen().panel_levelCompleted();
        // The clock starts when the level-complete phase begins, not when the quest was solved.
        const double start = g.now();
        g.advance(600);  // the brain has faded: the title and the badge come up
        EXPECT_EQ(PuzzleGame::text(panel.title()),
                  "Level " + context.levelData().displayName(c.level));
        EXPECT_EQ(PuzzleGame::text(panel.iconTitle()), "Completed!");
        // The fade (0.5 s), the badge (0.4 s), then 2000 ms: the level list replaces the puzzle.
        g.advance(2200);
        // 600 and 2200 ms have passed, 2800 in all, so the puzzle must still be open. The steps
        // add up to 500 + 400 + 2000 = 2900 ms, which the next wait reaches within its 300 ms.
        EXPECT_TRUE(g.screen().isOpen());
        ASSERT_TRUE(g.advanceUntil([&] { return !g.screen().isOpen(); }, 300));
        EXPECT_NEAR(g.now() - start, 2900, 60);
        EXPECT_TRUE(screens.get<LevelsScreen>(ScreenId::Levels).isOpen());
        // The list's own entrance holds the gate until its back button is in, then no gate
        // is left shut.
        EXPECT_TRUE(g.advanceUntil([&] { return !screens.animating(); }, 1300));

        // One bonus record holding only its action, and the completion record of the quest.
        ASSERT_TRUE(g.game().advanceUntil([&] {
            return server.countAction("COMPLETE") == 1 && context.http().pendingCount() == 0;
        }));
        EXPECT_EQ(server.countAction(c.action), 1u);
        // Records with other actions may be in the list as well, so each check first selects its
        // record by action.
        for (const PostedRecord& r : server.records()) {
            if (r.at("action") == c.action) {
                for (const char* v : {"level", "theme", "size", "word"})
                    EXPECT_EQ(r.at(v), "undefined") << v;
            }
            if (r.at("action") == "COMPLETE") {
                pugi::xml_node level = context.levelData().level(c.level);
                EXPECT_EQ(r.at("level"), level.attribute("name").value());
                EXPECT_EQ(r.at("size"), level.attribute("size").value());
                EXPECT_EQ(r.at("theme"),
                          context.levelData().game(c.level, 9).attribute("name").value());
                EXPECT_EQ(r.at("word"), words.front());
            }
        }
        const auto lines = analyticsLines(g.game().dataDir());
        const std::string id = context.progress().playerId();
        // Events name the quest as level, "x" and quest index, so the tenth quest of level 3 is
        // "3x9".
        const std::string where = std::to_string(c.level) + "x9";
        const std::string theme = "Theme_" + std::to_string(c.level);
        EXPECT_EQ(countEvents(lines, "QuestCompleted", where.c_str(), id.c_str()), 1);
        EXPECT_EQ(countEvents(lines, "Hints received", "Completed", id.c_str()), 1);
        EXPECT_EQ(countEvents(lines, "ThemeCompleted", theme.c_str(), id.c_str()), 1);
    }
}

// Combines the level with the stored "rated" field: levels 10 and 15 lead to the rate screen,
// level 5 doesn't, and a player who has rated isn't asked at level 10.
TEST(GameScreen, RateScreenFollowsLevelTenWhileNotRated) {
    struct Case {
        int level;
        const char* rated;
        bool rate;
    };
    for (const Case& c : {Case{10, "false", true}, Case{10, "true", false}, Case{5, "false", false},
                          Case{15, "false", true}}) {
        SCOPED_TRACE(std::to_string(c.level) + " rated " + c.rated);
        PuzzleGame g;
        g.progress().setField("rated", c.rated);
        g.openQuest(c.level, 9);
        g.solve();
        // The flag depends on the level alone. For level 10 with "true" it is set although the
        // rate screen stays closed, so the rated field is taken into account later.
        EXPECT_EQ(g.screen().showRateScreen(), c.level == 10 || c.level == 15);
        ASSERT_TRUE(g.advanceUntil(
            [&] { return g.screens().get<LevelsScreen>(ScreenId::Levels).isOpen(); }, 15000));
        // The level list opens first and the rate screen comes after it, within the 250 ms
        // advanced next.
        EXPECT_FALSE(g.screens().get<RateScreen>(ScreenId::Rate).isOpen());
        g.advance(250);
        EXPECT_EQ(g.screens().get<RateScreen>(ScreenId::Rate).isOpen(), c.rate);
        EXPECT_FALSE(g.screen().showRateScreen()) << "the flag is used up by the sequence";
    }
}

// Closing the puzzle while its completion still has steps to come: none of them happens later,
// under whatever screen is open by then.
TEST(GameScreen, ClosingDropsThePendingSteps) {
    // Each case closes the screen between two scheduled steps, so different steps are still
    // pending at that moment.
    struct Case {
        const char* when;
        int quest;       ///< of level 0; 9 is the level's last
        double closeAt;  ///< ms after the completion panel came up
    };
    // With the sixty-character sentence the fanfare is due at 1200 ms, the quest index moves on at
    // 1700 and the next quest loads at 1700 + 4650 = 6350. Closing at 600 therefore precedes the
    // fanfare, and 2500 falls between the index change and the loading.
    for (const Case& c :
         {Case{"before the fanfare", 0, 600}, Case{"before the next quest", 0, 2500},
          Case{"during the level's close", 9, 6500}}) {
        SCOPED_TRACE(c.when);
        PuzzleGame g;
        // A fixed sentence is needed because the panel's wait depends on its length; a random one
        // would move the later steps relative to closeAt.
        g.screen().setTrivia(oneSentence(kSixty));
        g.openQuest(0, c.quest);
        g.solve();
        ASSERT_EQ(g.screen().phase(), Phase::Completed);
        int fanfares = 0;
        g.context().soundPlayer().onPlay().connect([&](const px::SoundPlay& p) {
            if (p.name == "Sound_levelComplete") ++fanfares;
        });
        g.advance(c.closeAt);
        // Both values are taken at the moment of closing, because the later cases have already
        // heard the fanfare and may have moved to the next index.
        const int heard = fanfares;
        const int quest = g.screen().questIndex();
        g.screens().close(ScreenId::Game);
        // Much longer than any step in these sequences, so one that had survived the closing would
        // show up.
        g.advance(15000);
        EXPECT_FALSE(g.screen().isOpen());
        EXPECT_EQ(g.screen().phase(), Phase::Closed);
        EXPECT_EQ(g.screen().questIndex(), quest) << "no quest loads on the closed screen";
        EXPECT_EQ(fanfares, heard);
        EXPECT_FALSE(g.screens().animating()) << "nothing shuts the gate again";
        EXPECT_FALSE(g.screens().get<LevelsScreen>(ScreenId::Levels).isOpen());
        EXPECT_FALSE(g.screens().get<RateScreen>(ScreenId::Rate).isOpen());
    }
}

TEST(GameScreen, PanelWaitFollowsTheTriviaLength) {
    // Measures the two stretches separately: from completion to the arrival of the text, then from
    // there to the loading of the next quest.
    PuzzleGame g;
    g.screen().setTrivia(oneSentence(kSixty));
    g.openQuest(0, 0);
    g.solve();
    const double completed = g.now();
    EXPECT_EQ(PuzzleGame::text(g.screen().panel_levelCompleted().proverb()),
              "Did you know " + kSixty);
    // The trivia text arrives 1.7 s after the completion; the quest index moves on at once.
    g.advance(1650);
    // Checked 50 ms before the text is due, so an index that moved on too early fails here.
    EXPECT_EQ(g.screen().questIndex(), 0);
    ASSERT_TRUE(g.advanceUntil([&] { return g.screen().questIndex() == 1; }, 100));
    const double arrived = g.now();
    EXPECT_NEAR(arrived - completed, 1700, 20);
    // The index already names the next quest while the panel still shows the finished one, so the
    // index alone doesn't tell which quest is on the board.
    EXPECT_EQ(g.screen().phase(), Phase::Completed);
    ASSERT_TRUE(g.advanceUntil([&] { return g.screen().phase() == Phase::Loading; }, 8000));
    // "Did you know " is 13 characters, which with the sentence makes 73: 73 / 20 + 1 = 4.65 s,
    // counted from the arrival of the text.
    EXPECT_NEAR(g.now() - arrived, 4650, 20);
}

// The fanfare comes 1.2 s after the completion panel opens, once.
TEST(GameScreen, LevelCompleteSoundFollowsThePanel) {
    PuzzleGame g;
    // Stores the time of each fanfare, so one list answers both when it came and how often.
    std::vector<double> fanfares;
    g.context().soundPlayer().onPlay().connect([&](const px::SoundPlay& p) {
        if (p.name == "Sound_levelComplete") fanfares.push_back(g.now());
    });
    g.openQuest(0, 0);
    g.solve();
    const double completed = g.now();
    EXPECT_TRUE(fanfares.empty());
    ASSERT_TRUE(g.advanceUntil([&] { return !fanfares.empty(); }, 2000));
    EXPECT_NEAR(fanfares[0] - completed, 1200, 20);
    // Goes on past the arrival of the trivia text, where a second fanfare would be caught.
    g.advance(3000);
    EXPECT_EQ(fanfares.size(), 1u);
}

TEST(GameScreen, PressesDuringTheEntranceAndThePanelDoNothing) {
    // Presses everything in three situations, the entrance, a letter drop and the completion
    // panel, and at the end shows that back works again once the next quest is playable.
    PuzzleGame g;
    g.screen().setTrivia(oneSentence(kSixty));
    GameContext& context = g.context();
    ScreenStack& screens = g.screens();
    px::Stage& stage = context.runtime().stage();
    // Simulated presses reach the buttons' own handlers, whatever covers them.
    auto pressEverything = [&] {
        stage.tap(g.screen().restartBtn());
        stage.tap(g.screen().backBtn());
        stage.backKey();
    };
    // The last argument keeps openQuest from waiting for the entrance, so the presses at 500 ms
    // fall in the middle of it.
    g.openQuest(3, 0, false);
    const double opened = g.now();
    g.advance(500);
    pressEverything();
    EXPECT_TRUE(g.screen().isOpen());
    EXPECT_FALSE(screens.get<CategoryScreen>(ScreenId::Category).isOpen());
    // A restart taken above would have begun the entrance again.
    ASSERT_TRUE(g.advanceUntil([&] { return g.screen().phase() == Phase::Playing; }, 2000));
    // Playing begins about 1000 ms after opening. A restart accepted at 500 ms would have pushed
    // this to roughly 1500.
    EXPECT_NEAR(g.now() - opened, 1000, 40);

    // During a letter drop.
    const std::vector<std::string> words = g.words();
    // With a single word, the swipe below would complete the quest instead of just starting a
    // drop.
    ASSERT_GT(words.size(), 1u);
    g.run("swipe " + words.front());
    ASSERT_TRUE(screens.animating()) << "the drop is under way";
    pressEverything();
    EXPECT_TRUE(g.screen().isOpen());
    ASSERT_TRUE(g.advanceUntil([&] { return !screens.animating(); }, 3000));
    EXPECT_EQ(g.screen().playfield()->wordsFound().size(), 1u) << "no restart forgot the word";

    g.solve();
    // The waits add up to 100, 1600 and 4100 ms after the completion: before the fanfare, shortly
    // before the trivia text arrives, and while it is being read.
    for (double wait : {100.0, 1500.0, 2500.0}) {
        g.advance(wait);
        pressEverything();
        EXPECT_TRUE(g.screen().isOpen());
        EXPECT_EQ(g.screen().phase(), Phase::Completed) << "after " << wait << " ms more";
        EXPECT_TRUE(g.screen().panel_levelCompleted().visible);
    }

    // Once the next quest is in, back leaves for the quest screen.
    ASSERT_TRUE(g.advanceUntil([&] { return g.screen().phase() == Phase::Playing; }, 9000));
    EXPECT_EQ(g.screen().questIndex(), 1);
    // The same key that did nothing so far now closes the puzzle, so the earlier presses were held
    // back by the gate and not by a dead handler.
    stage.backKey();
    EXPECT_FALSE(g.screen().isOpen());
    EXPECT_TRUE(screens.get<CategoryScreen>(ScreenId::Category).isOpen());
    // The quest screen's own entrance holds the gate until its back button is in.
    EXPECT_TRUE(g.advanceUntil([&] { return !screens.animating(); }, 1300));
}

// The last tile lands a frame before the completion check runs; a press in that frame must not
// throw the completed quest away.
TEST(GameScreen, APressRightAfterTheLastLandingKeepsTheCompletion) {
    struct Case {
        const char* what;
        int level, quest;
        const char* press;
    };
    // One game runs all the cases, so each uses a quest not completed before. The order matters
    // too: level 1 must reach its tenth quest last, because its done flag would otherwise already
    // be "1" when the earlier quests expect "0".
    const std::vector<Case> cases = {
        {"back button", 1, 3, "tap gameScreen/backBtn"},
        {"restart button", 1, 4, "tap gameScreen/restartBtn"},
        {"device back key", 1, 5, "key back"},
        {"back button on a level's tenth quest", 1, 9, "tap gameScreen/backBtn"},
        {"restart button on a level's tenth quest", 2, 9, "tap gameScreen/restartBtn"},
    };
    PuzzleGame g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.openQuest(c.level, c.quest);
        const std::vector<std::string> words = g.words();
        // Finds all words but the last. Writing the condition as w + 1 < size avoids the unsigned
        // wrap that size - 1 would have on an empty list.
        for (std::size_t w = 0; w + 1 < words.size(); ++w) g.find(words[w]);
        // Starts the last drop without waiting for the completion, which g.find or g.solve could
        // run past.
        g.run("swipe " + words.back());
        QuestPlayfield& field = *g.screen().playfield();
        ASSERT_TRUE(g.advanceUntil([&] { return !field.drop().running(); }, 3000));
        ASSERT_TRUE(field.board().tiles().empty()) << "every tile has landed";
        ASSERT_EQ(g.screen().phase(), Phase::Playing) << "the check is still to come";
        // The gate stays shut between the landing and the completion check, and that is what keeps
        // the press from taking effect.
        EXPECT_TRUE(g.screens().animating());

        g.run(c.press);
        // A single frame is enough for the pending check to run and complete the quest.
        g.advance(px::kFrameMs);
        EXPECT_TRUE(g.screen().isOpen());
        EXPECT_FALSE(g.screens().get<CategoryScreen>(ScreenId::Category).isOpen());
        EXPECT_EQ(g.screen().phase(), Phase::Completed);
        EXPECT_TRUE(g.screen().panel_levelCompleted().visible);
        EXPECT_STREQ(g.progress().game(c.level, c.quest).attribute("done").value(), "1");
        EXPECT_STREQ(g.progress().level(c.level).attribute("done").value(),
                     c.quest == 9 ? "1" : "0");
    }
}

// A quest whose content is damaged never opens: the toast, the quest screen of its level, and
// nothing of the player's spent or changed.
TEST(GameScreen, ADamagedQuestIsRefusedWhereItIsOpened) {
    // Each case edits the parsed words of a sound quest, so exactly one thing is wrong with it.
    struct Case {
        const char* what;
        std::function<void(std::vector<SolutionWord>&)> damage;
    };
    const std::vector<Case> cases = {
        {"a letter more than coordinates", [](auto& w) { w[0].word += 'S'; }},
        {"a letter off the board",
         [](auto& w) {
             w[0].tiles[0] = {12, 40};
         }},
        {"a word twice", [](auto& w) { w.push_back(w[0]); }},
        {"no words at all", [](auto& w) { w.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, because the damage is written into that game's level data.
        PuzzleGame g;
        pugi::xml_node quest = g.context().levelData().game(1, 3);
        std::vector<SolutionWord> words = SolutionString::parse(quest.text().get()).words;
        c.damage(words);
        // The words are formatted back into the quest's text, so opening the quest parses the
        // damage as it would parse real content.
        quest.text().set(SolutionString::format(words).c_str());
        const std::string before = g.progress().serialize();

        // Doesn't wait for the entrance, since a refused quest doesn't reach Playing.
        g.openQuest(1, 3, false);
        g.advance(100);
        EXPECT_FALSE(g.screen().isOpen());
        auto& category = g.screens().get<CategoryScreen>(ScreenId::Category);
        EXPECT_TRUE(category.isOpen());
        EXPECT_EQ(g.context().choice().level, 1);
        Notification& toast = g.context().notification();
        EXPECT_TRUE(toast.isOpen());
        EXPECT_EQ(PuzzleGame::text(*toast.getChildByName("txt")), GameScreen::kDamagedQuestToast);
        // Later children are drawn over earlier ones, so the topmost element is the last child of
        // the layer.
        px::DisplayObject& layer = g.screens().layer();
        EXPECT_EQ(layer.childAt(layer.numChildren() - 1), &toast)
            << "the toast is over the quest screen";
        EXPECT_TRUE(g.advanceUntil([&] { return !g.screens().animating(); }, 2000));
        EXPECT_EQ(g.progress().serialize(), before);
    }
}

// The damaged quest is met on the way from its neighbour and not by opening it directly. The
// finished quest must keep its done mark, while the refused one stays undone.
TEST(GameScreen, MovingOnToADamagedQuestLeavesForTheQuestScreen) {
    PuzzleGame g;
    // Three letters with two coordinates. This is quest 4, the one that loads by itself after
    // quest 3 is solved.
    g.context().levelData().game(1, 4).text().set("CAT:0x0;0x1");
    g.openQuest(1, 3);
    g.solve();
    EXPECT_STREQ(g.progress().game(1, 3).attribute("done").value(), "1");
    ASSERT_TRUE(g.advanceUntil([&] { return !g.screen().isOpen(); }, 9000));
    EXPECT_TRUE(g.screens().get<CategoryScreen>(ScreenId::Category).isOpen());
    EXPECT_TRUE(g.context().notification().isOpen());
    EXPECT_STREQ(g.progress().game(1, 4).attribute("done").value(), "0");
}

TEST(GameScreen, RestartForgetsFoundWordsAndLeavesTheDocumentAlone) {
    PuzzleGame g;
    g.openQuest(3, 2);
    // A second word is needed so that finding the first leaves the quest in play.
    ASSERT_GT(g.words().size(), 1u);
    g.find(g.words().front());
    EXPECT_EQ(g.screen().playfield()->wordsFound().size(), 1u);
    ASSERT_EQ(g.screen().phase(), Phase::Playing);
    // Taken after a word was found and before the restart, so the comparison covers the restart
    // itself.
    const std::string before = g.progress().serialize();
    EXPECT_TRUE(g.game().tap("gameScreen/restartBtn"));
    EXPECT_EQ(g.screen().phase(), Phase::Loading);
    // The restart plays the entrance again, which takes about 1000 ms.
    g.advance(1100);
    EXPECT_EQ(g.progress().serialize(), before);
    EXPECT_TRUE(g.screen().playfield()->wordsFound().empty());
    // The first word is on the board again: finding every word completes the quest.
    g.solve();
    // Reaching Completed proves that the restart restored the tiles of the word found earlier, as
    // solving needs every word on the board.
    EXPECT_EQ(g.screen().phase(), Phase::Completed);
}

}  // namespace
}  // namespace pondrix
