/*
 * Plays whole competition games through the real screens and checks the clock, the score, the
 * hints and the ways out of the puzzle. Each test builds its own CompetitionGame, opens the puzzle
 * on a drawn game, then moves game time forward by hand and sends taps, keys and swipes as script
 * lines. Times are therefore game milliseconds, and the checks depend on how much was advanced
 * before them. A game must be opened before it is solved, as solving reads the drawn game's words.
 */
#include <gtest/gtest.h>

#include "competition/CompetitionCompletedPanel.h"
#include "competition/CompetitionGameScreen.h"
#include "puzzle/Hints.h"
#include "puzzle/HintsButton.h"
#include "puzzle/TitleBlock.h"
#include "puzzle/TriviaList.h"
#include "puzzle/TutorialHand.h"
#include "shell/ProgressDocument.h"
#include "tests/competition/CompetitionGame.h"

namespace pondrix {
namespace {

using testing::CompetitionGame;
using Phase = CompetitionGameScreen::Phase;

struct Case {
    long timeScore;
};

TEST(CompetitionGameScreen, TheClockStartsWhenInputOpensAndCountsDown) {
    CompetitionGame game;
    // With false the call returns while the entrance still runs, so the clock can be seen before
    // it may start.
    game.openPuzzle(false);
    CompetitionGameScreen& puzzle = game.puzzle();
    EXPECT_EQ(CompetitionGame::text(puzzle.clockText()), "05:00");
    EXPECT_TRUE(game.screens().animating());
    game.advanceUntil([&] { return !game.screens().animating(); }, 3000);
    EXPECT_EQ(puzzle.phase(), Phase::Playing);
    // Still the full five minutes: the entrance took none of the player's time.
    EXPECT_EQ(CompetitionGame::text(puzzle.clockText()), "05:00");
    // The extra frame carries game time past the full second, so the first tick has surely
    // happened: 300 - 1 = 299, shown as "04:59".
    game.advance(1000 + px::kFrameMs);
    EXPECT_EQ(CompetitionGame::text(puzzle.clockText()), "04:59");
    EXPECT_EQ(puzzle.gameCurrentTime(), 299);
    // The clock stands at the right edge of the top bar; the board is at most 460 units wide.
    EXPECT_NEAR(puzzle.clockText().x + puzzle.clockText().width(), puzzle.visibleWidth() - 10, 1);
    EXPECT_EQ(puzzle.playfield()->hand().currentFrame(), 1) << "the hand rests on its empty frame";
}

TEST(CompetitionGameScreen, ASolvedGameScoresTheQuestAndTheSecondsLeft) {
    // 137 finishes with time left; 0 lets the clock run out first and shows that the game can
    // still be solved then, for the quest score alone.
    for (const long timeScore : {137L, 0L}) {
        SCOPED_TRACE(timeScore);
        CompetitionGame game;
        game.openPuzzle();
        const std::int64_t dayBefore =
            game.competition().session().record().total(Period::CurrentDate);
        // The last word is traced just as the clock turns to the time wanted.
        game.solve(1);
        if (timeScore > 0) {
            // The wait ends at 138, one above the score wanted, because the clock ticks once more
            // before the last word completes the game at 137.
            ASSERT_TRUE(game.advanceUntil(
                [&] { return game.puzzle().gameCurrentTime() == timeScore + 1; }, 300'000));
            game.advance(300);  // the last drop lands within the same second
        } else {
            // The clock holds 300 seconds, so 301 are enough to run it out whatever solving the
            // other words took.
            game.advance(301'000);
        }
        // Words already found are skipped, so this swipes just the one left over and returns once
        // the game is completed; the panel's timings below count from here.
        game.solve();
        const Case c{timeScore};
        CompetitionGameScreen& puzzle = game.puzzle();
        ASSERT_EQ(puzzle.phase(), Phase::Completed);
        EXPECT_FALSE(puzzle.clockRunning());
        CompetitionCompletedPanel& panel = puzzle.panel_levelCompleted();
        EXPECT_EQ(CompetitionGame::text(panel.questBonus()), "Quest Score: 100");
        EXPECT_EQ(CompetitionGame::text(panel.timeBonus()),
                  "Time Score: " + std::to_string(c.timeScore));
        EXPECT_EQ(CompetitionGame::text(panel.totalBonus()), "Total Score: 0");
        const std::string total = "Total Score: " + std::to_string(100 + c.timeScore);
        // The record holds the whole score while the panel still shows 0, so the counting up is
        // display only.
        EXPECT_EQ(game.competition().session().record().total(Period::CurrentDate),
                  dayBefore + 100 + c.timeScore);
        EXPECT_EQ(game.competition().session().record().total(Period::CurrentMonth),
                  100 + c.timeScore);
        // The count starts 1.7 s after the completion and takes 2 s.
        game.advance(1600);
        EXPECT_EQ(CompetitionGame::text(panel.totalBonus()), "Total Score: 0");
        // Now 2.8 s after completion, 1.1 s into the two-second count, so the number shown must
        // lie strictly between 0 and the total. The next second reaches 3.8 s, past the end at 3.7
        // s.
        game.advance(1200);
        EXPECT_GT(panel.shownTotal(), 0);
        EXPECT_LT(panel.shownTotal(), 100 + c.timeScore);
        game.advance(1000);
        EXPECT_EQ(CompetitionGame::text(panel.totalBonus()), total);
        // Back does nothing while the panel is up; the clock no longer moves.
        game.run("key back");
        EXPECT_EQ(game.screens().top(), &puzzle);
        EXPECT_EQ(puzzle.gameCurrentTime(), c.timeScore);
    }
}

TEST(CompetitionGameScreen, RestartKeepsTheTimeAndTheRevealedLetters) {
    CompetitionGame game;
    game.context().progress().setHints(5);
    game.openPuzzle();
    CompetitionGameScreen& puzzle = game.puzzle();
    // 300 - 170 = 130 seconds, shown as "02:10".
    game.advance(170'000 + px::kFrameMs);
    EXPECT_EQ(CompetitionGame::text(puzzle.clockText()), "02:10");
    game.run("tap competitionGameScreen/hintsBtn");
    game.advance(500);
    const std::string revealed = puzzle.questHints();
    // "-1" contains a '1' itself, so it has to be ruled out before the search for a revealed
    // letter means anything.
    ASSERT_NE(revealed, "-1");
    ASSERT_NE(revealed.find('1'), std::string::npos);
    EXPECT_EQ(game.context().progress().hints(), 4);

    game.run("tap competitionGameScreen/restartBtn");
    EXPECT_FALSE(game.screens().animating()) << "input stays open during the restart";
    // One firing in the restart's entrance, then the cadence starts again at its end.
    game.advance(2100);
    // 130 less two ticks: the restart goes on from the time left and does not return to 300.
    EXPECT_EQ(puzzle.gameCurrentTime(), 128);
    EXPECT_EQ(puzzle.questHints(), revealed);
    EXPECT_TRUE(puzzle.playfield()->wordsFound().empty());

    // The next game starts with none, even on the same game.
    game.screens().handle([&] { game.screens().replace(ScreenId::Competition); });
    game.advance(100);
    game.openPuzzle();
    EXPECT_EQ(game.puzzle().questHints().find('1'), std::string::npos);
    EXPECT_EQ(game.puzzle().gameCurrentTime(), 300);
}

TEST(CompetitionGameScreen, WithNoHintsTheHintsScreenOpensOverTheRunningClock) {
    CompetitionGame game;
    game.context().progress().setHints(0);
    game.openPuzzle();
    game.run("tap competitionGameScreen/hintsBtn");
    // Three ticks pass under the hints screen, 300 - 3 = 297, while the puzzle stays open beneath
    // it.
    game.advance(3000 + px::kFrameMs);
    EXPECT_EQ(game.screens().top(), game.screens().find(ScreenId::Shop));
    EXPECT_TRUE(game.puzzle().isOpen());
    EXPECT_EQ(game.puzzle().gameCurrentTime(), 297);
}

TEST(CompetitionGameScreen, BackForfeitsTheGameAndReturnsToTheLobby) {
    CompetitionGame game;
    game.openPuzzle();
    game.advance(5000);
    // Read in the middle of play, so an equal total after leaving shows that the forfeited game
    // added nothing.
    const std::int64_t before = game.competition().session().record().total(Period::CurrentDate);
    game.run("key back");
    game.advance(100);
    EXPECT_FALSE(game.puzzle().isOpen());
    EXPECT_TRUE(game.lobby().isOpen());
    EXPECT_FALSE(game.puzzle().clockRunning());
    EXPECT_EQ(game.competition().session().record().total(Period::CurrentDate), before);
}

TEST(CompetitionGameScreen, ThePanelWaitsByTheTriviaLengthThenTheLobbyOpens) {
    // 1 + 58 + 1 = 60 characters, for which the wait is 73 / 15, about 4.867 seconds.
    const std::string sixty = "a" + std::string(58, 'b') + "?";
    EXPECT_NEAR(CompetitionGameScreen::panelWaitSeconds(sixty), 73.0 / 15, 1e-9);

    CompetitionGame game;
    std::vector<TriviaProblem> problems;
    // With a single line in the list, the trivia shown can only be this one, which makes the wait
    // predictable.
    game.puzzle().setTrivia(TriviaList::fromText(sixty + "\n", problems));
    ASSERT_TRUE(problems.empty());
    game.openPuzzle();
    game.solve();
    const double completed = game.now();
    ASSERT_TRUE(game.advanceUntil([&] { return game.lobby().isOpen(); }, 10'000));
    // 2000 + 4867 = 6867 ms from completion to the lobby, with 100 ms of slack because time moves
    // in whole frames.
    EXPECT_NEAR(game.now() - completed, 2000 + 4867, 100);
    EXPECT_FALSE(game.puzzle().isOpen());
}

}  // namespace
}  // namespace pondrix
