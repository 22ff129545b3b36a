/*
 * Runs whole games against a local recording server and checks which records they post and what
 * the replies set off. A test first sets the reply, then builds a GameHarness, whose start sends
 * the opening record. A date in the reply to that record is compared with the game's clock, and if
 * it is near enough a hint is added and a second record, HINT_D_1, follows. settle() moves the
 * game on until the awaited records and replies are in, so it has to come before the checks. The
 * last test calls ServerRecord::serverDate() directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/KeyValueStore.h"
#include "shell/DailyReward.h"
#include "shell/GGS.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Notification.h"
#include "shell/ServerRecord.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RecordServer.h"
#include "tests/support/ScopedTimeZone.h"

namespace pondrix {
namespace {

using testing::analyticsLines;
using testing::countEvents;
using testing::GameHarness;
using testing::HarnessOptions;
using testing::PostedRecord;
using testing::RecordServer;
using testing::ScopedTimeZone;

// The harness clock starts at 2026-06-15 12:00 UTC; its date key in UTC.
constexpr const char* kToday = "2026-5-15";

const std::set<std::string> kTwelve = {"level",   "theme",      "size",      "word",
                                       "action",  "uniqueID",   "iq",        "hints",
                                       "version", "playername", "gametimer", "crossp"};

std::set<std::string> names(const PostedRecord& r) {
    std::set<std::string> out;
    for (const auto& [name, value] : r) out.insert(name);
    return out;
}

// A game reporting to a recording server of the test's own, in UTC.
class ServerRecordTest : public ::testing::Test {
protected:
    HarnessOptions options(std::string dataDir = {}) const {
        HarnessOptions o;
        o.server = server.url();
        o.dataDir = std::move(dataDir);
        return o;
    }
    // Runs the game until the server has seen `records` records and every reply is in.
    static bool settle(GameHarness& game, const RecordServer& server, std::size_t records) {
        // The server may count a record while its reply is still on the way, so the count alone is
        // not enough: the reply is what starts the daily hint. The count is a lower bound; a test
        // that must rule out extra records compares the exact number afterwards.
        return game.advanceUntil([&] {
            return game.shell().state() != ShellState::SettingUp &&
                   game.shell().state() != ShellState::Loading && server.count() >= records &&
                   game.context().http().pendingCount() == 0;
        });
    }

    // Built before the test body creates a game, so that date keys come out in UTC on any machine.
    ScopedTimeZone zone{"UTC0"};
    RecordServer server;
};

TEST_F(ServerRecordTest, EveryRecordCarriesTheTwelveVariables) {
    server.setReply(200, "date=2026-06-15");
    GameHarness game(options());
    ASSERT_TRUE(settle(game, server, 2));  // the opening record, then the daily hint's
    GameContext& context = game.context();
    const std::vector<PostedRecord> posted = server.records();
    ASSERT_EQ(posted.size(), 2u);

    const PostedRecord& opening = posted[0];
    EXPECT_EQ(names(opening), kTwelve);
    for (const char* v : {"level", "theme", "size", "word", "action"})
        EXPECT_EQ(opening.at(v), "undefined") << v;
    EXPECT_EQ(opening.at("uniqueID"), context.progress().field("uniqueID"));
    EXPECT_GT(opening.at("uniqueID").size(), 12u) << "a made identifier, not the default";
    EXPECT_EQ(opening.at("iq"), "0");
    EXPECT_EQ(opening.at("hints"), "10");
    EXPECT_EQ(opening.at("version"), "1.1.0.GP");
    EXPECT_EQ(opening.at("playername"), "null") << "never signed in";
    EXPECT_EQ(opening.at("gametimer"), "0");
    EXPECT_EQ(opening.at("crossp"), "false") << "no sister app here";

    const PostedRecord& daily = posted[1];
    EXPECT_EQ(names(daily), kTwelve);
    EXPECT_EQ(daily.at("action"), "HINT_D_1");
    // The opening record showed 10; this one is made after the hint was added, so it carries the
    // new count.
    EXPECT_EQ(daily.at("hints"), "11");
    EXPECT_EQ(daily.at("level"), "undefined");

    // A hint used in a puzzle: its own variables as given, characters of the form included,
    // an empty one sent empty and one left out as "undefined"; the counters as they are now.
    game.advance(3000);
    context.progress().setField("iq", "3.25");
    // Read right before the record is made: settle() below moves the clock on, and a later reading
    // could be higher than the value sent.
    const long seconds = context.gameTimerSeconds();
    // Unescaped, the & and = in word would split the form into other variables, and the + would
    // come back as a space.
    context.recordOnServer(RecordFields{.level = "Level 4",
                                        .theme = "Post Office",
                                        .size = "",
                                        .word = "A&B=C D+é",
                                        .action = "HINT: A"});
    ASSERT_TRUE(settle(game, server, 3));
    const PostedRecord hint = server.records().at(2);
    EXPECT_EQ(names(hint), kTwelve);
    EXPECT_EQ(hint.at("level"), "Level 4");
    EXPECT_EQ(hint.at("theme"), "Post Office");
    EXPECT_EQ(hint.at("size"), "");
    EXPECT_EQ(hint.at("word"), "A&B=C D+é");
    EXPECT_EQ(hint.at("action"), "HINT: A");
    EXPECT_EQ(hint.at("iq"), "3.25");
    EXPECT_EQ(hint.at("gametimer"), std::to_string(seconds));
    EXPECT_GE(seconds, 2);

    RecordFields onlyAction;
    onlyAction.action = "HINT_SH_3";
    context.recordOnServer(onlyAction);
    ASSERT_TRUE(settle(game, server, 4));
    const PostedRecord share = server.records().at(3);
    for (const char* v : {"level", "theme", "size", "word"})
        EXPECT_EQ(share.at(v), "undefined") << v;
}

// A signed-in player's name goes with every record.
class NamedGameServices : public GameServicesBackend {
public:
    bool isSupported() const override { return true; }
    // Reports success from within signIn() itself, with no later step; the second string is the
    // one expected as playername.
    void signIn() override { signedIn_.emit("g-123", "Honey Bee"); }
    void submitScore(const std::string&, std::int64_t) override {}
    void unlockAchievement(const std::string&) override {}
    void showLeaderboard(const std::string&) override {}
};

TEST_F(ServerRecordTest, ThePlayerNameOnceSignedIn) {
    HarnessOptions o = options();
    o.gameServices = [] { return std::make_unique<NamedGameServices>(); };
    GameHarness game(o);
    // Index 1 below is the COMPLETE record only if no daily hint record comes first, so the test
    // sets no reply with a date.
    ASSERT_TRUE(settle(game, server, 1));
    GameContext& context = game.context();
    context.ggs().signIn();
    context.recordOnServer(RecordFields{.action = "COMPLETE"});
    ASSERT_TRUE(settle(game, server, 2));
    EXPECT_EQ(server.records().at(1).at("playername"), "Honey Bee");
}

TEST_F(ServerRecordTest, TheSisterAppIsLookedUpOncePerStart) {
    for (bool sisterApp : {false, true}) {
        // Declared outside the inner block so that the folder outlives the game working in it. A
        // new one per round keeps one round's file out of the next.
        const px::test::TempFolder folder;
        const std::string& dir = folder.path();
        const auto file = std::filesystem::path(dir) / std::string(ServerRecord::kSisterAppFile);
        if (sisterApp) {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "<data/>";
        }
        {
            // A server per round keeps at(0) and back() about this game; a shared one would still
            // hold the other round's records.
            RecordServer local;
            HarnessOptions o = options(dir);
            o.server = local.url();
            GameHarness game(o);
            ASSERT_TRUE(settle(game, local, 1));
            EXPECT_EQ(local.records().at(0).at("crossp"), sisterApp ? "true" : "false");
            // Arriving or leaving later in the run changes nothing.
            std::error_code ec;
            // The file is flipped to the opposite state, so a second lookup would send the
            // opposite crossp and fail the last check.
            if (sisterApp) {
                std::filesystem::remove(file, ec);
            } else {
                std::filesystem::create_directories(file.parent_path());
                std::ofstream(file) << "<data/>";
            }
            game.context().recordOnServer(RecordFields{.action = "COMPLETE"});
            ASSERT_TRUE(settle(game, local, local.count() + 1));
            EXPECT_EQ(local.records().back().at("crossp"), sisterApp ? "true" : "false");
        }
    }
}

// What the reply to the opening record does: only a date in it, or a failure of the
// request, starts the daily hint.
TEST_F(ServerRecordTest, TheOpeningRecordsReplyStartsTheDailyHint) {
    struct Case {
        const char* what;
        int status;
        const char* body;
        bool hint;
    };
    // The game's day is 2026-06-15: a date two days back still passes and one five days back does
    // not. In the case with a second pair, the text after the first "=" is "ok&date=2026-06-15",
    // which is no date. In the last case the year 2000 would be refused, so the hint shows that
    // the body of a 500 reply did not decide.
    const Case cases[] = {
        {"today's date", 200, "date=2026-06-15", true},
        {"no leading zeros and a line end", 200, "date=2026-6-15\n", true},
        {"a second pair: only the text after the first \"=\" counts", 200,
         "result=ok&date=2026-06-15", false},
        {"the date of two days ago", 200, "=2026-06-13", true},
        {"a date five days off", 200, "date=2026-06-10", false},
        {"no date at all", 200, "OK", false},
        {"an empty reply", 200, "", false},
        {"a month out of range", 200, "date=2026-13-01", false},
        {"a day the month lacks", 200, "date=2026-02-30", false},
        {"the day first", 200, "date=15-06-2026", false},
        {"words instead of numbers", 200, "date=next-tuesday-ish", false},
        {"a server error: the local clock decides", 500, "date=2000-01-01", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setReply(c.status, c.body);
        // The server lives across the whole loop and its counts keep growing, so each case is
        // judged by the difference from these.
        const std::size_t before = server.count(), hintsBefore = server.countAction("HINT_D_1");
        GameHarness game(options());
        ASSERT_TRUE(settle(game, server, before + (c.hint ? 2 : 1)));
        GameContext& context = game.context();
        EXPECT_EQ(context.progress().field("hints"), c.hint ? "11" : "10");
        // Only the last of the five fields changes. Months in the key count from 0, so June gives
        // 2026-5-15.
        EXPECT_EQ(
            context.progress().field("daily_reward"),
            c.hint ? std::string("none|none|none|none|") + kToday : "none|none|none|none|none");
        EXPECT_EQ(server.countAction("HINT_D_1") - hintsBefore, c.hint ? 1u : 0u);
    }
}

TEST_F(ServerRecordTest, OnlyTheOpeningRecordsReplyCountsWheneverItArrives) {
    server.setReply(200, "date=2026-06-15");
    server.holdOpening();
    GameHarness game(options());
    GameContext& context = game.context();
    // settle() cannot be used here, since the held reply keeps one request pending.
    ASSERT_TRUE(game.advanceUntil([&] { return server.count() >= 1; }));
    // Two ordinary records whose replies carry a date too, and arrive first.
    context.recordOnServer(RecordFields{.action = "COMPLETE"});
    context.recordOnServer(RecordFields{.action = "HINT_LVL_2"});
    ASSERT_TRUE(game.advanceUntil(
        [&] { return server.count() >= 3 && context.http().pendingCount() == 1; }));
    game.advance(2000);
    EXPECT_EQ(context.progress().field("hints"), "10") << "their dates start nothing";

    server.releaseOpening();
    // The fourth record is HINT_D_1, after the opening one, COMPLETE and HINT_LVL_2.
    ASSERT_TRUE(settle(game, server, 4));
    EXPECT_EQ(context.progress().field("hints"), "11");
    EXPECT_EQ(server.countAction("HINT_D_1"), 1u);
    game.advance(3000);
    EXPECT_EQ(server.countAction("HINT_D_1"), 1u) << "the check ran once";

    // The opening record goes once per start.
    context.recordOnServer();
    game.advance(500);
    // The opening record has no action of its own and is counted as "undefined"; a second call
    // without fields must not add another.
    EXPECT_EQ(server.countAction("undefined"), 1u);
}

TEST_F(ServerRecordTest, NoConnectionAtStartGivesTheHintByTheLocalClock) {
    HarnessOptions o;  // the harness's server: nothing listens there
    GameHarness game(o);
    GameContext& context = game.context();
    // There is no server to count records, so the wait is for the effect itself: the failed
    // request leads to the same daily hint as a 500 reply.
    ASSERT_TRUE(game.advanceUntil([&] { return context.progress().field("hints") == "11"; }));
    EXPECT_EQ(context.progress().field("daily_reward"),
              std::string("none|none|none|none|") + kToday);
    // The toast waits above the top edge and slides in a second later.
    Notification& toast = context.notification();
    ASSERT_TRUE(toast.isOpen());
    EXPECT_EQ(toast.findPath("txt/txt")->plainText(), "Daily hint received!");
    EXPECT_LE(toast.getBounds(nullptr).bottom(), 0);
    // 900 ms falls short of the one-second wait, so the toast is still hidden; 700 ms more make
    // 1600, enough for the slide to end on kRestY.
    game.advance(900);
    EXPECT_LE(toast.getBounds(nullptr).bottom(), 0);
    game.advance(700);
    EXPECT_DOUBLE_EQ(toast.y, Notification::kRestY);

    const auto lines = analyticsLines(game.dataDir());
    const std::string id = context.progress().playerId();
    EXPECT_EQ(countEvents(lines, "GameOpen", id.c_str(), nullptr), 1);
    EXPECT_EQ(countEvents(lines, "Hints received", "Daily", id.c_str()), 1);
    ASSERT_FALSE(lines.empty());
    // 1781524801 is 2026-06-15 12:00:01 UTC, one second after the harness clock's start; the
    // machine's own clock would give another number.
    EXPECT_NE(lines[0].find("\"time\":1781524801"), std::string::npos)
        << "stamped by the game's clock: " << lines[0];
}

TEST_F(ServerRecordTest, ATestBuildSendsNothing) {
    server.setReply(200, "date=2026-06-15");
    HarnessOptions o = options();
    o.testMode = true;
    GameHarness game(o);
    game.startUp();
    GameContext& context = game.context();
    context.recordOnServer(RecordFields{.action = "COMPLETE"});
    context.analytics().trackEvent("UI", "Share", "x");
    context.analytics().trackScreenView("MainScreen", "x");
    game.advanceUntil([] { return false; }, 300);  // time for anything that was sent to arrive
    EXPECT_EQ(server.count(), 0u);
    EXPECT_EQ(context.http().pendingCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(game.dataDir() + "/analytics.log"));
    EXPECT_EQ(context.progress().field("hints"), "10") << "no record, so no daily hint";
}

TEST(ServerDate, ReadsLocalMidnightOfTheServersDay) {
    // In a POSIX zone string the sign is reversed, so -2 means two hours ahead of UTC. The offset
    // shows that midnight is taken locally; in UTC both readings would agree.
    ScopedTimeZone zone("<+02>-2");
    struct Case {
        const char* reply;
        std::optional<std::int64_t> ms;
    };
    // 2026-03-15 00:00 at UTC+2 is 2026-03-14 22:00 UTC.
    const std::int64_t march15 = 1773525600000;
    // A date needs exactly one "=" before it and three unsigned numbers naming a real day; outer
    // spaces, a line end and missing leading zeros are accepted. 1970-01-02 gives 79200000: one
    // day of 86400000 ms less the two hours, 7200000.
    const Case cases[] = {
        {"=2026-03-15", march15},
        {"date=2026-3-15", march15},
        {" x = 2026-03-15 \r\n", march15},
        {"date=2026-03-15=later", std::nullopt},
        {"2026-03-15", std::nullopt},
        {"date=2026-03", std::nullopt},
        {"date=2026-03-15-01", std::nullopt},
        {"date=2026-00-15", std::nullopt},
        {"date=2026-04-31", std::nullopt},
        {"date=-2026-03-15", std::nullopt},
        {"date=2026-+3-15", std::nullopt},
        {"date=99999999999-01-01", std::nullopt},
        // Years from 1970 to 9999 only; a far year would overflow the milliseconds.
        {"date=300000000-01-01", std::nullopt},
        {"date=10000-01-01", std::nullopt},
        {"date=1969-12-31", std::nullopt},
        {"date=9999-12-31", 253402207200000},
        {"date=1970-01-02", 79200000},
        {"date=2024-02-29", 1709157600000},
        {"date=2023-02-29", std::nullopt},
        {"date=2026-03-32", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerRecord::serverDate(c.reply), c.ms) << c.reply;
}

}  // namespace
}  // namespace pondrix
