/*
 * Tests the daily hint, from the key that names a local day to its effect on the saved fields, the
 * records sent to the server, the analytics log and the toast. Each game runs on a simulated clock
 * against a local record server. A hint comes either when a test calls giveDailyReward() with a
 * server time, or by itself when the reply to the opening record holds a date. Tests of repeated
 * starts share one data folder and call exit() before dropping the game, so that the next start
 * reads the save.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "shell/DailyReward.h"
#include "shell/Notification.h"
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
using testing::RecordServer;
using testing::ScopedTimeZone;

// Times here are in milliseconds since 1970, so a day is 24 * 3,600,000 = 86,400,000.
constexpr std::int64_t kHour = 3600 * 1000;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kJune15Noon = 1781524800000;         // 2026-06-15 12:00 UTC
constexpr std::int64_t kJune15 = kJune15Noon - 12 * kHour;  // its midnight

TEST(DateKey, UtcYearLocalMonthFromZeroLocalDay) {
    struct Case {
        const char* zone;
        std::int64_t ms;
        const char* key;
    };
    // In these zone strings the number after the name is what must be added to local time to get
    // UTC, so "<+02>-2" is two hours ahead. 1767220200000 is 22:30 UTC on 31 December 2025 and
    // 00:30 on 1 January 2026 locally. The key takes the year from UTC and month and day from
    // local time: "2025-0-1".
    const Case cases[] = {
        {"UTC0", kJune15Noon, "2026-5-15"},
        {"UTC0", 0, "1970-0-1"},
        // 00:30 on 1 January two hours ahead of UTC: it is still last year in UTC.
        {"<+02>-2", 1767220200000, "2025-0-1"},
        // 22:00 on 31 December five hours behind UTC: UTC is in the new year already.
        {"<-05>5", 1767236400000, "2026-11-31"},
        // Local midnight starts the local day.
        {"<+02>-2", kJune15 - 2 * kHour, "2026-5-15"},
        {"<+02>-2", kJune15 - 2 * kHour - 1, "2026-5-14"},
    };
    for (const Case& c : cases) {
        // Lives for one pass, so the zone holds while dateKey() runs and is given up before the
        // next case sets its own.
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(DailyReward::dateKey(c.ms), c.key) << c.zone << " " << c.ms;
    }
}

// A started game whose opening record's reply holds no date, so the daily hint comes only
// when a case asks for it.
class DailyHint : public ::testing::Test {
protected:
    // Returns once the opening record has been sent and answered. The ASSERT leaves only this
    // function, so a test goes on after a failed start.
    void start(std::int64_t clockMs, std::string dataDir = {}) {
        HarnessOptions o;
        o.clockStartMs = clockMs;
        o.server = server.url();
        o.dataDir = std::move(dataDir);
        game = std::make_unique<GameHarness>(o);
        const std::size_t before = server.count();
        // Both conditions are needed: before the record goes out there are no pending requests
        // either, so the pending count alone could end the wait too early.
        ASSERT_TRUE(game->advanceUntil(
            [&] { return server.count() > before && game->context().http().pendingCount() == 0; }));
    }
    GameContext& context() { return game->context(); }
    ScreenStack& screens() { return game->screens(); }
    Main& shell() { return game->shell(); }

    std::unique_ptr<ScopedTimeZone> zone = std::make_unique<ScopedTimeZone>("UTC0");
    // Declared before game so that it outlives it: the game holds the server's address and may
    // still send while it shuts down.
    RecordServer server;
    std::unique_ptr<GameHarness> game;
};

TEST_F(DailyHint, OneADayWithinThreeDaysOfTheServer) {
    struct Case {
        const char* what;
        const char* zone;
        std::int64_t clock;       // the local clock at the start
        std::int64_t serverAway;  // the server's date minus the local clock at the check
        const char* before;       // daily_reward before
        const char* after;        // daily_reward after; equal to before when no hint comes
    };
    // A hint needs less than 72 hours between the clocks, in either direction, and a day not yet
    // in the list. The new day goes at the end and the first entry drops out once there are five,
    // so "none" becomes "none|2026-5-15" while a full list stays at five.
    const Case cases[] = {
        {"the first hint of the day", "UTC0", kJune15Noon, -12 * kHour, "none|none|none|none|none",
         "none|none|none|none|2026-5-15"},
        {"already given today", "UTC0", kJune15Noon, -12 * kHour, "none|a|b|c|2026-5-15",
         "none|a|b|c|2026-5-15"},
        {"the local clock 80 hours ahead", "UTC0", kJune15Noon, -80 * kHour, "none", "none"},
        {"the local clock 80 hours behind", "UTC0", kJune15Noon, 80 * kHour, "none", "none"},
        {"exactly 72 hours apart", "UTC0", kJune15Noon, -72 * kHour, "none", "none"},
        {"just under 72 hours apart", "UTC0", kJune15Noon, -72 * kHour + 1, "none",
         "none|2026-5-15"},
        {"just under 72 hours the other way", "UTC0", kJune15Noon, 72 * kHour - 1, "none",
         "none|2026-5-15"},
        {"five days kept: the oldest goes", "UTC0", kJune15Noon, -12 * kHour,
         "2026-5-10|2026-5-11|2026-5-12|2026-5-13|2026-5-14",
         "2026-5-11|2026-5-12|2026-5-13|2026-5-14|2026-5-15"},
        {"an empty list", "UTC0", kJune15Noon, -12 * kHour, "", "2026-5-15"},
        {"00:30 on 1 January two hours ahead of UTC", "<+02>-2", 1767220200000, -30 * 60 * 1000,
         "none|none|none|none|none", "none|none|none|none|2025-0-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zone->set(c.zone);
        start(c.clock);
        context().progress().setField("daily_reward", c.before);
        const bool given = std::string(c.before) != c.after;
        // The server serves all the cases and its counts keep growing, so only the difference from
        // here on belongs to this case.
        const std::size_t records = server.countAction("HINT_D_1");
        // The offset is added to the clock as it stands now, because waiting for the opening
        // record may have moved it past c.clock. The 72-hour cases differ by a single millisecond
        // and would otherwise miss their mark.
        EXPECT_EQ(context().giveDailyReward(game->runtime().loop().wallClockMs() + c.serverAway),
                  given);
        EXPECT_EQ(context().progress().field("daily_reward"), c.after);
        // A new game starts with 10 hints, so one gift makes 11.
        EXPECT_EQ(context().progress().field("hints"), given ? "11" : "10");
        // The record is sent in the background, so the count is read only after the request has
        // finished.
        ASSERT_TRUE(game->advanceUntil([&] { return context().http().pendingCount() == 0; }));
        EXPECT_EQ(server.countAction("HINT_D_1") - records, given ? 1u : 0u);
        const auto lines = analyticsLines(game->dataDir());
        EXPECT_EQ(
            countEvents(lines, "Hints received", "Daily", context().progress().playerId().c_str()),
            given ? 1 : 0);
        // The toast comes a second later.
        Notification& toast = context().notification();
        EXPECT_EQ(toast.isOpen(), given);
        // 1500 ms covers the one-second delay and the slide to the resting place.
        game->advance(1500);
        if (given) {
            EXPECT_DOUBLE_EQ(toast.y, Notification::kRestY);
        }
        // The game must be gone before the next case changes the time zone.
        game.reset();
    }
}

TEST_F(DailyHint, AddsOneToTheStockAsItReads) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Blanks around the number and a zero fraction are accepted. Text that is no number, a
    // negative number or one far out of range counts as an empty stock, so the gift makes it 1. At
    // the largest 64-bit value the stock stays where it is.
    const Case cases[] = {
        {"12", "13"},
        {" 12", "13"},
        {"12 ", "13"},
        {"12.0", "13"},
        {"abc", "1"},
        {"-3", "1"},
        {"1e300", "1"},
        {"9223372036854775806", "9223372036854775807"},
        {"9223372036854775807", "9223372036854775807"},  // full: it stays full, never negative
    };
    start(kJune15Noon);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // One game runs all the cases, so the day given in the previous pass has to be cleared or
        // the next gift would be refused.
        context().progress().setField("daily_reward", "none");
        context().progress().setField("hints", c.before);
        EXPECT_TRUE(context().giveDailyReward(game->runtime().loop().wallClockMs()));
        EXPECT_EQ(context().progress().field("hints"), c.after);
    }
    game.reset();
}

TEST_F(DailyHint, TwoStartsOnOneLocalDayGiveOneHint) {
    // With a date in the reply the game gives the hint by itself during start(), so this test
    // never calls giveDailyReward().
    server.setReply(200, "date=2026-06-15");
    const px::test::TempFolder folder;
    const std::string& dir = folder.path();
    start(kJune15Noon, dir);
    EXPECT_EQ(context().progress().field("hints"), "11");
    context().exit();  // the save is written out before the program ends
    game.reset();

    start(kJune15Noon + 9 * kHour, dir);  // 21:00 the same day
    EXPECT_EQ(context().progress().field("hints"), "11");
    EXPECT_EQ(context().progress().field("daily_reward"), "none|none|none|none|2026-5-15");
    // The server has seen both runs, so a total of one shows that the second start sent no record
    // for the hint.
    EXPECT_EQ(server.countAction("HINT_D_1"), 1u);
    game.reset();
}

TEST_F(DailyHint, SixDaysInARowKeepTheLastFive) {
    const px::test::TempFolder folder;
    const std::string& dir = folder.path();
    for (int day = 0; day < 6; ++day) {
        char date[16];
        // The text is 11 characters and the terminating null, which fits in 16. The reply begins
        // at the equals sign, without the word "date" used in the test above, and the hint still
        // comes.
        std::snprintf(date, sizeof date, "=2026-06-%02d", 15 + day);
        server.setReply(200, date);
        start(kJune15Noon + day * kDay, dir);
        // One hint a day on top of 10: 11 after the first start, 16 after the sixth.
        EXPECT_EQ(context().progress().field("hints"), std::to_string(11 + day)) << date;
        context().exit();
        game.reset();
    }
    // A seventh start, an hour after the sixth and on the same day, gives nothing and so shows
    // what was saved. Of the six days, 15 June has dropped out.
    start(kJune15Noon + 5 * kDay + kHour, dir);
    EXPECT_EQ(context().progress().field("daily_reward"),
              "2026-5-16|2026-5-17|2026-5-18|2026-5-19|2026-5-20");
    EXPECT_EQ(context().progress().field("hints"), "16");
    game.reset();
}

}  // namespace
}  // namespace pondrix
