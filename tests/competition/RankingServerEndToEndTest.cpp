// The competition against the game's own ranking server, run as its own program on a free
// loopback port: two games played by swipe reach the ranking, and the server's day changing
// while the lobby is open rolls the totals over.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "competition/CompetitionScreen.h"
#include "tests/competition/CompetitionGame.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServerProgram.h"

namespace pondrix {
namespace {

using testing::CompetitionGame;
using testing::HarnessOptions;
using testing::ServerProgram;

std::string plain(px::DisplayObject& row, const char* column) {
    px::DisplayObject* field = row.findPath(std::string(column) + "/txt_holder/txt");
    return field ? field->plainText() : "";
}

TEST(RankingServerEndToEnd, TwoGamesReachTheRankingAndANewServerDayRollsThemOver) {
    px::test::TempFolder folder;
    // The games are played at noon, whatever the machine's speed; the server is then started
    // again on the same port and data, a few seconds before its midnight.
    auto startServer = [&](const std::string& listen, const std::string& clock) {
        return std::make_unique<ServerProgram>(std::vector<std::string>{
            "--listen", listen, "--data-dir", folder.path(), "--clock", clock});
    };
    std::unique_ptr<ServerProgram> server = startServer("127.0.0.1:0", "2017-01-31T12:00:00");
    const int port = server->port();
    ASSERT_GT(port, 0);
    HarnessOptions options;
    options.server = "http://127.0.0.1:" + std::to_string(port);
    options.gameServices = [] { return std::make_unique<testing::InstantSignIn>(); };
    CompetitionGame game(options);
    CompetitionScreen& lobby = game.lobby();
    CompetitionSession& session = game.competition().session();
    auto waitForList = [&] {
        ASSERT_TRUE(game.advanceUntil([&] { return session.rankingsLoaded(); }, 10'000));
        game.advance(1000);
    };
    game.screens().handle([&] { game.screens().replace(ScreenId::Competition); });
    waitForList();
    const std::string day = session.dates().key(Period::CurrentDate);

    for (int i = 0; i < 2; ++i) {
        game.run("tap competitionScreen/btn_play");
        game.advanceUntil([&] { return !game.screens().animating(); }, 3000);
        game.solve();
        ASSERT_TRUE(game.advanceUntil([&] { return lobby.isOpen(); }, 15'000));
        waitForList();
    }
    const std::int64_t total = session.record().total(Period::CurrentDate);
    ASSERT_GT(total, 200);
    // The player's row shows the new total the server stored, highlighted.
    ASSERT_EQ(session.dates().key(Period::CurrentDate), day);
    ASSERT_TRUE(lobby.row(0).visible);
    EXPECT_EQ(plain(lobby.row(0), "txt_name"), "1. Ann");
    EXPECT_EQ(plain(lobby.row(0), "txt_score"), std::to_string(total));

    server.reset();
    server = startServer("127.0.0.1:" + std::to_string(port), "2017-01-31T23:59:57");
    ASSERT_EQ(server->port(), port);
    // The server's midnight passes while the lobby is open; the next reply rolls the day over.
    // The server's clock runs in real time: ask again once a second for at most a minute.
    for (int i = 0; i < 60 && session.dates().key(Period::CurrentDate) == day; ++i) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        game.run("tap competitionScreen/btn_currentDate");
        waitForList();
    }
    ASSERT_NE(session.dates().key(Period::CurrentDate), day) << "the server's day never changed";
    waitForList();
    EXPECT_EQ(session.record().key(Period::PreviousDate), day);
    EXPECT_EQ(session.record().total(Period::PreviousDate), total);
    EXPECT_EQ(session.record().total(Period::CurrentDate), 0);
    EXPECT_EQ(session.record().gamesPlayedToday(), 0);
    EXPECT_EQ(session.dates().key(Period::CurrentMonth), "2017-02");
    // Yesterday's ranking now holds the player, with the prize of rank 1 to claim.
    game.run("tap competitionScreen/btn_previousDate");
    waitForList();
    EXPECT_EQ(plain(lobby.row(0), "txt_score"), std::to_string(total));
    EXPECT_TRUE(lobby.row(0).getChildByName("btn_reward")->visible);
}

}  // namespace
}  // namespace pondrix
