/*
 * Runs the competition session without any screens, against a stub server and a listener that
 * notes every callback. Requests leave through a real HTTP client, so a test has to pump the event
 * loop until the replies have been handled before it checks anything. The usual path is a date
 * reply, which sets the clock and rolls the record over, followed by a request for the current
 * day's ranking. Scores are added to the record first and then sent as totals. The last test
 * covers the random choice of a game and needs none of this.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "competition/CompetitionSession.h"
#include "engine/HttpClient.h"
#include "shell/ProgressDocument.h"
#include "tests/competition/RankingStub.h"

namespace pondrix {
namespace {

using testing::RankingStub;

// Notes what the session tells the lobby.
struct Listener : CompetitionListener {
    std::vector<std::string> messages;
    // Grows together with replyActions, one entry in each per call, so equal indices belong to the
    // same reply unless a test clears one of them.
    std::vector<std::vector<RankingEntry>> rankings;
    std::vector<std::string> replyActions;
    std::vector<std::string> events;
    std::vector<Period> chosen;
    int saves = 0, clockRestarts = 0, relabels = 0;

    void showListMessage(const std::string& text, bool) override { messages.push_back(text); }
    void showRankings(const std::vector<RankingEntry>& entries,
                      const std::string& replyAction) override {
        rankings.push_back(entries);
        replyActions.push_back(replyAction);
    }
    void periodChosen(Period period) override { chosen.push_back(period); }
    void gamesCountChanged() override { ++relabels; }
    void restartClock() override { ++clockRestarts; }
    void competitionEvent(const std::string& action) override { events.push_back(action); }
    void save() override { ++saves; }
};

class CompetitionSessionTest : public ::testing::Test {
protected:
    // The document stores the id with a device prefix, but the session is given the bare last
    // part, and that is what the expected id_date values contain.
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(progress.parse(
            "<update><data><uniqueID>Maker#Model#4abcdefghijk</uniqueID></data><words/></update>",
            reason));
        session.initialise("4abcdefghijk", "Ann");
    }
    // Runs frames until the stub has received n requests and their replies have been handled.
    bool settle(std::size_t n) {
        // The number n counts requests since the stub was made, not since the last call. The check
        // for pending requests is needed because the stub has a request before the client has
        // handled its reply.
        return RankingStub::pump(
            loop, [&] { return stub.requests().size() >= n && http->pendingCount() == 0; });
    }
    // Opens the lobby: the date reply and the current day's ranking after it.
    void open() {
        session.getDateFromServer();
        // The ranking request is sent only once the date reply has been handled, so waiting for
        // two more requests covers the whole chain.
        ASSERT_TRUE(settle(stub.requests().size() + 2));
    }

    // The order of these members matters: the client needs the HTTP object and the stub's address,
    // and the session needs the document, the client and the listener. Destruction runs the other
    // way, so the session goes first.
    RankingStub stub;
    px::EventLoop loop;
    std::unique_ptr<px::HttpClient> http = std::make_unique<px::HttpClient>(loop);
    RankingClient client{*http, stub.url()};
    ProgressDocument progress;
    Listener listener;
    CompetitionSession session{progress, client, listener};
};

TEST_F(CompetitionSessionTest, TheFirstOpeningSetsKeysAndAsksForTheCurrentDay) {
    stub.setDate("2017-01-31-23-59-50");
    stub.setData("x:&&:Bob:&&:900:&&&:4abcdefghijk:&&:Ann:&&:0:&&&:");
    open();
    const auto requests = stub.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Whole maps are compared, so a superfluous variable fails the test just as a missing one
    // does.
    EXPECT_EQ(requests[0], (RankingStub::Variables{{"action", "get_date"}}));
    EXPECT_EQ(requests[1], (RankingStub::Variables{{"action", "receive_rankings"},
                                                   {"specific_action", "receive_current_date"},
                                                   {"date_type", "D"},
                                                   {"id_date", "4abcdefghijk|2017-01-31"}}));
    EXPECT_EQ(session.record().key(Period::PreviousMonth), "2016-12");
    EXPECT_EQ(session.record().key(Period::CurrentDate), "2017-01-31");
    EXPECT_EQ(session.record().gamesPlayedToday(), 0);
    EXPECT_TRUE(session.rankingsLoaded());
    ASSERT_EQ(listener.rankings.size(), 1u);
    EXPECT_EQ(listener.rankings[0].size(), 2u);
    EXPECT_EQ(listener.replyActions[0], "receive_current_date");
    EXPECT_EQ(listener.events, (std::vector<std::string>{"Get Date Received", "Get Rankings"}));
    EXPECT_EQ(listener.messages[0], CompetitionSession::kLoading);
    EXPECT_EQ(listener.clockRestarts, 1);
    EXPECT_GE(listener.saves, 1) << "the first roll-over changed the record";
    // The listener merely counts restartClock and nothing ticks here, so the clock still shows the
    // time the server sent.
    EXPECT_EQ(session.clock()->clockText(), "23:59:50");
}

// A month is asked for with type M and a key without a day. In January the previous month lies in
// the year before, hence 2016-12.
TEST_F(CompetitionSessionTest, MonthPeriodsAskWithAMonthKey) {
    stub.setDate("2017-01-15-10-00-00");
    open();
    session.getRankings(Period::PreviousMonth);
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(stub.requests()[2],
              (RankingStub::Variables{{"action", "receive_rankings"},
                                      {"specific_action", "receive_previous_month"},
                                      {"date_type", "M"},
                                      {"id_date", "4abcdefghijk|2016-12"}}));
    EXPECT_EQ(session.action(), Period::PreviousMonth);
    EXPECT_EQ(listener.chosen.back(), Period::PreviousMonth);
}

// Period keys come from the server's date, so without one the press turns into a date request. The
// ranking that follows is the current day's, not the previous day's that was pressed.
TEST_F(CompetitionSessionTest, WithoutAClockARankingsPressAsksForTheDateFirst) {
    session.getRankings(Period::PreviousDate);
    ASSERT_TRUE(settle(2));
    const auto requests = stub.requests();
    EXPECT_EQ(requests[0].at("action"), "get_date");
    EXPECT_EQ(requests[1].at("specific_action"), "receive_current_date");
}

// The server gets totals and not single scores: 350 after the first game and 350 + 300 = 650 after
// the second. Day and month agree because both started at 0.
TEST_F(CompetitionSessionTest, TwoGamesSendRunningTotals) {
    stub.setDate("2017-01-31-12-00-00");
    open();
    session.updateScores(350);
    ASSERT_TRUE(settle(3));
    session.updateScores(300);
    ASSERT_TRUE(settle(4));
    const auto requests = stub.requests();
    EXPECT_EQ(requests[2], (RankingStub::Variables{{"action", "record"},
                                                   {"id_date", "4abcdefghijk|2017-01-31"},
                                                   {"id_month", "4abcdefghijk|2017-01"},
                                                   {"name", "Ann"},
                                                   {"score_date", "350"},
                                                   {"score_month", "350"}}));
    EXPECT_EQ(requests[3].at("score_date"), "650");
    EXPECT_EQ(requests[3].at("score_month"), "650");
    EXPECT_EQ(session.player().scoreDate, "650");
    EXPECT_EQ(std::count(listener.events.begin(), listener.events.end(), "Recorded"), 2);
}

TEST_F(CompetitionSessionTest, AGameStartedBeforeMidnightCountsForTheEarlierDay) {
    stub.setDate("2017-01-31-23-59-50");
    open();
    // The lobby's clock stops while the game runs; the server's day has changed meanwhile.
    stub.setDate("2017-02-01-00-03-00");
    // The score is filed under the key in the record, not under the server's present day, so these
    // 237 points stay with 31 January.
    session.updateScores(237);
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(stub.requests()[2].at("id_date"), "4abcdefghijk|2017-01-31");
    EXPECT_EQ(session.record().total(Period::CurrentDate), 237);
    // The record reply moves the clock but rolls nothing over.
    EXPECT_EQ(session.clock()->day, (CalendarDay{2017, 2, 1}));
    EXPECT_EQ(session.record().key(Period::CurrentDate), "2017-01-31");
    EXPECT_EQ(session.record().total(Period::CurrentDate), 237);
    // The next date reply does.
    session.getDateFromServer();
    // Three requests have gone out so far, and the date request and its ranking make five. The new
    // day also starts a new month, so the 237 points move to both previous periods.
    ASSERT_TRUE(settle(5));
    EXPECT_EQ(session.record().key(Period::CurrentDate), "2017-02-01");
    EXPECT_EQ(session.record().total(Period::PreviousDate), 237);
    EXPECT_EQ(session.record().total(Period::CurrentDate), 0);
    EXPECT_EQ(session.record().total(Period::PreviousMonth), 237);
}

TEST_F(CompetitionSessionTest, UnreadableRepliesAreFailedRequests) {
    struct Case {
        const char* reply;
        const char* event;
    };
    const Case cases[] = {
        {"action=get_date", "Get Date Error"},
        {"action=get_date|date=2017-01-31", "Get Date Error"},
        {"<html>502 Bad Gateway</html>", "Get Date Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Assigning a fresh value empties the notes but keeps the object, which matters because
        // the session refers to this very listener.
        listener = Listener{};
        stub.setFixedReply(c.reply);
        session.getDateFromServer();
        ASSERT_TRUE(RankingStub::pump(loop, [&] { return !listener.events.empty(); }));
        EXPECT_EQ(listener.events, std::vector<std::string>{c.event});
        EXPECT_EQ(listener.messages.back(), CompetitionSession::kConnectionError);
        EXPECT_FALSE(session.rankingsLoaded());
    }
}

TEST_F(CompetitionSessionTest, ARankingsReplyWithoutDataFailsAndAStaleOneIsIgnored) {
    stub.setDate("2017-01-31-12-00-00");
    open();
    // The date in this reply is readable, but the data part is absent, and that alone makes the
    // request fail.
    stub.setFixedReply("action=receive_current_date|date=2017-01-31-12-00-01");
    session.getRankings(Period::CurrentDate);
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(listener.events.back(), "Get Rankings Error");
    EXPECT_FALSE(session.rankingsLoaded());

    // Two presses before the first reply: only the period chosen last is shown.
    stub.setFixedReply("");
    listener.rankings.clear();
    session.getRankings(Period::PreviousDate);
    session.getRankings(Period::CurrentMonth);
    ASSERT_TRUE(settle(5));
    // Only rankings was cleared, so replyActions still holds the entry from opening the lobby.
    // Both replies have arrived, yet the one for the previous date added nothing because another
    // period had been chosen by then.
    ASSERT_EQ(listener.replyActions.size(), 2u);
    EXPECT_EQ(listener.replyActions.back(), "receive_current_month");
    EXPECT_EQ(listener.rankings.size(), 1u);
    EXPECT_TRUE(session.rankingsLoaded());
}

// This second session shares the fixture's document and listener but has a client without a
// server. The failure must be reported like any other, and the stub must see no request.
TEST_F(CompetitionSessionTest, WithoutAServerEveryRequestFails) {
    RankingClient none{*http, ""};
    CompetitionSession offline{progress, none, listener};
    offline.initialise("4abcdefghijk", "Ann");
    offline.getDateFromServer();
    ASSERT_TRUE(RankingStub::pump(loop, [&] { return !listener.events.empty(); }));
    EXPECT_EQ(listener.events.back(), "Get Date Error");
    EXPECT_TRUE(stub.requests().empty());
}

// Two generators with the same seed are drawn in step, so each pair of results must match. With
// 500 draws over 5 games the average is 100 per index, and the limit of 50 leaves ample room for
// chance.
TEST(CompetitionDraw, IndicesCoverTheDocumentAndRepeatForASeed) {
    std::mt19937_64 random(7), again(7);
    std::vector<int> seen(5);
    for (int i = 0; i < 500; ++i) {
        const std::size_t index = CompetitionSession::drawGame(5, random);
        ASSERT_LT(index, 5u);
        ++seen[index];
        EXPECT_EQ(CompetitionSession::drawGame(5, again), index);
    }
    for (int count : seen) EXPECT_GT(count, 50);
    // With no games the result is 0 as well, which is not a usable index, so a caller has to check
    // for an empty list itself.
    EXPECT_EQ(CompetitionSession::drawGame(0, random), 0u);
    EXPECT_EQ(CompetitionSession::drawGame(1, random), 0u);
}

}  // namespace
}  // namespace pondrix
