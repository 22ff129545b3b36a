/*
 * Plays the competition lobby from the outside: taps and key presses go into a running game whose
 * server is a local stub, and the checks read the visible rows, labels, toasts and hint count. A
 * typical test opens the lobby, gives the stub a ranking, presses a period button and waits for
 * the list to arrive. The stub's replies have to be set before the press that fetches them. Some
 * tests add points straight to the session's record to reach a state without playing for it.
 */
#include <gtest/gtest.h>

#include "competition/CompetitionScreen.h"
#include "shell/GGS.h"
#include "shell/Notification.h"
#include "shell/ProgressDocument.h"
#include "tests/competition/CompetitionGame.h"
#include "tests/competition/RankingStub.h"

namespace pondrix {
namespace {

using testing::CompetitionGame;
using testing::HarnessOptions;
using testing::RankingStub;

class CompetitionScreenTest : public ::testing::Test {
protected:
    // A signed-in game gets a sign-in service that answers at once, which supplies the player name
    // the lobby needs before it asks the server for anything. The stub's address goes into the
    // options, so the stub must exist before the game is made.
    explicit CompetitionScreenTest(bool signedIn = true) {
        HarnessOptions options;
        options.server = stub.url();
        if (signedIn) {
            options.gameServices = [] { return std::make_unique<testing::InstantSignIn>(); };
        }
        game = std::make_unique<CompetitionGame>(options);
        stub.setDate("2017-01-31-12-00-00");
    }
    CompetitionScreen& lobby() { return game->lobby(); }
    ProgressDocument& progress() { return game->context().progress(); }
    std::string me() { return progress().playerId(); }
    // Opens the lobby and waits for the current day's ranking.
    void open() {
        game->screens().handle([&] { game->screens().replace(ScreenId::Competition); });
        waitForList();
    }
    void waitForList() {
        // A failed request never loads a ranking, so the visible connection error ends the wait as
        // well. Without that second condition the error tests would run into the time limit.
        ASSERT_TRUE(game->advanceUntil(
            [&] {
                return game->competition().session().rankingsLoaded() ||
                       (lobby().messageRow().visible &&
                        message() == CompetitionSession::kConnectionError);
            },
            5000));
        game->advance(1000);  // the entrances
    }
    void press(Period period) {
        game->run(std::string("tap competitionScreen/") + lobby().periodButton(period).name);
        waitForList();
    }
    static std::string text(px::DisplayObject& part) { return CompetitionGame::text(part); }
    std::string message() {
        px::DisplayObject* field = lobby().messageRow().findPath("txt/txt");
        return field ? field->plainText() : "";
    }
    std::string rowText(std::size_t row, const char* column) {
        auto* holder = lobby().row(row).getChildByName(column)->getChildByName("txt_holder");
        auto* field = dynamic_cast<px::TextField*>(holder->getChildByName("txt"));
        return field ? field->plainText() : "";
    }
    // A hidden row can still contain a button marked visible, so both flags are checked.
    bool claimShown(std::size_t row) {
        return lobby().row(row).visible && lobby().row(row).getChildByName("btn_reward")->visible;
    }
    std::string claimLabel(std::size_t row) {
        return text(*lobby().row(row).getChildByName("btn_reward")->getChildByName("txt_prize"));
    }
    std::string toast() {
        px::DisplayObject* t = game->context().notification().findPath("txt/txt");
        return t ? t->plainText() : "";
    }
    // A ranking of n players in which the player stands at rank `at` (from 1; 0: not in it).
    std::string ranking(int n, int at, const std::string& ownTotal = "999") {
        // An entry is id, name and total joined by ":&&:" and closed by ":&&&:". For ranking(2, 1)
        // the first entry is the player's with 999 and the second is P2 with 4998. Rank comes from
        // the position in the text and not from the total, so the player can lead with the lowest
        // number.
        std::string data;
        for (int i = 1; i <= n; ++i) {
            data += (i == at ? me() : "xxxxxxxx" + std::to_string(i)) +
                    ":&&:" + (i == at ? "Ann" : "P" + std::to_string(i)) +
                    ":&&:" + (i == at ? ownTotal : std::to_string(5000 - i)) + ":&&&:";
        }
        return data;
    }

    // Members are destroyed in reverse order, so the stub outlives the game that sends requests to
    // it.
    RankingStub stub;
    std::unique_ptr<CompetitionGame> game;
};

TEST_F(CompetitionScreenTest, OpeningAsksForTheDateThenShowsTheCurrentDay) {
    stub.setData(ranking(12, 0));
    open();
    ASSERT_GE(stub.requests().size(), 2u);
    EXPECT_EQ(stub.requests()[0].at("action"), "get_date");
    EXPECT_EQ(stub.requests()[1].at("specific_action"), "receive_current_date");
    // Twelve entries arrive but ten rows show them; row 10 is reserved for the player's own
    // standing.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_TRUE(lobby().row(i).visible) << i;
    EXPECT_EQ(rowText(0, "txt_name"), "1. P1");
    EXPECT_EQ(rowText(0, "txt_prize"), "10 hints");
    EXPECT_EQ(rowText(3, "txt_prize"), "1 hint");
    EXPECT_FALSE(lobby().row(10).visible) << "no points today: no own row";
    EXPECT_FALSE(lobby().messageRow().visible);
    EXPECT_EQ(
        text(lobby().btn_play().getChildByName("txt") ? *lobby().btn_play().getChildByName("txt")
                                                      : lobby().btn_play()),
        "Start game (0/5)");
    // The server clock shows from the next firing.
    game->advance(1000);
    // The first 20 characters stop before the last digit of the seconds, so the check holds for
    // the first ten seconds.
    EXPECT_EQ(text(lobby().txt_server_time()).substr(0, 20), "Server time: 12:00:0");
}

TEST_F(CompetitionScreenTest, AThirdPlaceYesterdayIsClaimedOnce) {
    open();
    stub.setData(ranking(5, 3));
    press(Period::PreviousDate);
    EXPECT_EQ(rowText(2, "txt_name"), "3. Ann");
    EXPECT_EQ(rowText(2, "txt_prize"), "3 hints");
    ASSERT_TRUE(claimShown(2));
    EXPECT_EQ(claimLabel(2), "3 hints");
    const std::int64_t before = progress().hints();
    game->run("tap competitionScreen/mc_rankings/mc_item2/btn_reward");
    game->advance(300);
    EXPECT_EQ(progress().hints(), before + 3);
    EXPECT_EQ(toast(), "You received 3 hints.");
    EXPECT_FALSE(claimShown(2));
    EXPECT_TRUE(game->competition().session().record().awarded(Period::PreviousDate));
    // The stub still sends the same third place, so the button stays away because of the flag in
    // the record and not because the ranking has changed.
    press(Period::PreviousDate);
    EXPECT_FALSE(claimShown(2));
    // Back at the menu, the hints screen counts the prize.
    game->run("key back");
    game->advance(2500);
    game->screens().handle([&] { game->screens().openOver(ScreenId::Shop); });
    game->advance(700);
    px::DisplayObject* title = game->screens().layer().findPath("shopScreen/container/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(text(*title), "You have " + std::to_string(before + 3) + " hints");
}

// First place in a day earns 10 hints, so in a month it earns 10 * 30 = 300. The current month
// shows the same prize text but offers no button, because its ranking is not final.
TEST_F(CompetitionScreenTest, MonthPrizesAreThirtyTimesAndTheCurrentMonthNeverClaims) {
    open();
    stub.setData(ranking(3, 1));
    press(Period::PreviousMonth);
    EXPECT_EQ(rowText(0, "txt_prize"), "300 hints");
    ASSERT_TRUE(claimShown(0));
    const std::int64_t before = progress().hints();
    game->run("tap competitionScreen/mc_rankings/mc_item0/btn_reward");
    EXPECT_EQ(progress().hints(), before + 300);
    press(Period::CurrentMonth);
    EXPECT_EQ(rowText(0, "txt_prize"), "300 hints");
    EXPECT_FALSE(claimShown(0));
}

// Two prizes meet here: one for the rank and one for reaching the day's target. Outside the
// ranking the rank prize reads "0 hints", while the button on the player's own row offers the
// target's 1 hint. The padded name stands where other rows show a rank number.
TEST_F(CompetitionScreenTest, TheDailyTargetIsClaimedFromTheOwnRowOrTheRankRow) {
    open();
    game->competition().session().record().addScore(1600);
    stub.setData(ranking(10, 0));
    press(Period::CurrentDate);
    ASSERT_TRUE(lobby().row(10).visible);
    EXPECT_EQ(rowText(10, "txt_name"), "     Ann");
    EXPECT_EQ(rowText(10, "txt_score"), "1600");
    EXPECT_EQ(rowText(10, "txt_prize"), "0 hints");
    ASSERT_TRUE(claimShown(10));
    EXPECT_EQ(claimLabel(10), "1 hint");
    const std::int64_t before = progress().hints();
    game->run("tap competitionScreen/mc_rankings/mc_item10/btn_reward");
    game->advance(300);
    EXPECT_EQ(progress().hints(), before + 1);
    EXPECT_EQ(toast(), "You received 1 hint.");
    press(Period::CurrentDate);
    EXPECT_FALSE(claimShown(10));

    // Rank 2 with the target reached (claimed or not, the rank row shows its prize).
    game->competition().session().record().addScore(0);
    // With the player now in the ranking, the rank row takes over from the own row. It shows the
    // prize for second place, but the target was claimed above and today's rank can't be claimed
    // yet.
    stub.setData(ranking(4, 2, "1600"));
    press(Period::CurrentDate);
    EXPECT_EQ(rowText(1, "txt_prize"), "5 hints");
    EXPECT_FALSE(claimShown(1)) << "already claimed today";
}

// The own row depends on the points in the local record, not on the server's list, so it can
// appear beneath the message for an empty ranking.
TEST_F(CompetitionScreenTest, AnEmptyRankingShowsTheMessageAndTheOwnRowWithPoints) {
    open();
    stub.setData("");
    press(Period::CurrentDate);
    EXPECT_TRUE(lobby().messageRow().visible);
    EXPECT_EQ(message(), CompetitionSession::kNoRankings);
    EXPECT_FALSE(lobby().row(10).visible);
    game->competition().session().record().addScore(350);
    press(Period::CurrentDate);
    EXPECT_TRUE(lobby().messageRow().visible);
    EXPECT_TRUE(lobby().row(10).visible);
}

TEST_F(CompetitionScreenTest, PlayCountsGamesUpToTheDailyLimit) {
    open();
    for (int i = 0; i < 5; ++i) {
        game->run("tap competitionScreen/btn_play");
        game->advance(200);
        ASSERT_TRUE(game->puzzle().isOpen()) << i;
        // The opening transition has to finish before the back key is pressed.
        game->advanceUntil([&] { return !game->screens().animating(); }, 3000);
        game->run("key back");  // a game left at once still counts
        waitForList();
    }
    EXPECT_EQ(game->competition().session().record().gamesPlayedToday(), 5);
    EXPECT_EQ(text(*lobby().btn_play().getChildByName("txt")), "Start game (5/5)");
    game->run("tap competitionScreen/btn_play");
    game->advance(300);
    EXPECT_TRUE(lobby().isOpen());
    EXPECT_EQ(toast(), "Max 5 games per day!");
    // The server's next day resets the count.
    stub.setDate("2017-02-01-00-00-05");
    // The answer to this press brings the new server day, which rolls the record over and takes
    // the count from 5 back to 0.
    press(Period::CurrentDate);
    EXPECT_EQ(text(*lobby().btn_play().getChildByName("txt")), "Start game (0/5)");
}

// The bad reply is set before opening, so the very first request fails and the session has no
// server date. A refused start must not use up one of the day's games.
TEST_F(CompetitionScreenTest, PlayWhileLoadingOrAfterAnErrorIsRefused) {
    stub.setFixedReply("garbage");
    open();
    EXPECT_EQ(message(), CompetitionSession::kConnectionError);
    game->run("tap competitionScreen/btn_play");
    game->advance(300);
    EXPECT_EQ(toast(), CompetitionSession::kConnectionError);
    EXPECT_FALSE(game->puzzle().isOpen());
    EXPECT_EQ(game->competition().session().record().gamesPlayedToday(), 0);
}

TEST_F(CompetitionScreenTest, TwoGamesBySwipeRaiseTheDayTotalOnTheServer) {
    open();
    for (int i = 0; i < 2; ++i) {
        game->run("tap competitionScreen/btn_play");
        game->advanceUntil([&] { return !game->screens().animating(); }, 3000);
        game->solve();
        ASSERT_TRUE(game->advanceUntil([&] { return lobby().isOpen(); }, 15'000));
        waitForList();
    }
    // Ranking and date requests are mixed in with the records, so the records are picked out
    // first. The second one must carry the day's running total, not the points of the second game
    // alone.
    const auto requests = stub.requests();
    std::vector<RankingStub::Variables> records;
    for (const auto& r : requests) {
        if (r.at("action") == "record") records.push_back(r);
    }
    ASSERT_EQ(records.size(), 2u);
    const std::int64_t total = game->competition().session().record().total(Period::CurrentDate);
    EXPECT_EQ(records[1].at("score_date"), std::to_string(total));
    EXPECT_GT(std::stoll(records[1].at("score_date")), std::stoll(records[0].at("score_date")));
    EXPECT_EQ(records[1].at("name"), "Ann");
    EXPECT_EQ(records[1].at("id_date"), me() + "|2017-01-31");
}

class SignInTest : public CompetitionScreenTest {
protected:
    SignInTest() : CompetitionScreenTest(false) {}
};

// The screen is opened by hand, because without a name no request goes out and there is no list
// for open() to wait for.
TEST_F(SignInTest, WithoutAPlayerNameTheInvitationShows) {
    game->screens().handle([&] { game->screens().replace(ScreenId::Competition); });
    game->advance(500);
    EXPECT_TRUE(lobby().btn_signin().visible);
    EXPECT_FALSE(lobby().mc_rankings().visible);
    EXPECT_FALSE(lobby().btn_play().visible);
    EXPECT_TRUE(lobby().txt2().visible);
    EXPECT_TRUE(stub.requests().empty());
}

// The singular is used for exactly 1, and hours, minutes and seconds are padded to two digits.
// Test mode supplies a fixed player name without any sign-in service being set here.
TEST(CompetitionScreenTexts, PrizesAndTheTestBuildName) {
    EXPECT_EQ(CompetitionScreen::prizeText(1), "1 hint");
    EXPECT_EQ(CompetitionScreen::prizeText(3), "3 hints");
    EXPECT_EQ(CompetitionScreen::formatHours({{2017, 1, 1}, 7, 5, 9}), "07:05:09");
    HarnessOptions options;
    options.testMode = true;
    CompetitionGame game(options);
    EXPECT_EQ(game.lobby().playerName(), std::optional<std::string>("VBK"));
}

}  // namespace
}  // namespace pondrix
