// The server is authoritative: forged, falling, too-large and wrong-day totals are refused,
// other players' ids never leave it, support names are strict and every address is limited.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"
#include "server/CompetitionDesk.h"
#include "server/SupportDesk.h"

namespace pondrix::server::test {
namespace {

// Both ids are twelve characters long; the substr(12) further down counts on that length to cut
// Ann's id off the front of a ranking.
const std::string kAnn = "1annannannan", kBob = "2bobbobbobbo";

// One row for refusal(): the keys and totals a client sends, the totals already stored, and
// whether a reason must come back. Empty stored totals stand for a player with no record yet in
// that day or month.
struct RefusalCase {
    const char* what;
    const char* dayKey;
    const char* monthKey;
    long long day, month;
    std::optional<long long> storedDay, storedMonth;
    bool refused;
};

// The server's day is 2016-03-01; 5 games of at most 100 + 300 points make 2000 a day.
const RefusalCase kRefusals[] = {
    {"a sound first record", "2016-03-01", "2016-03", 350, 350, {}, {}, false},
    {"the day's ceiling itself", "2016-03-01", "2016-03", 2000, 2000, {}, {}, false},
    {"a game begun before midnight", "2016-02-29", "2016-02", 400, 900, {}, {}, false},
    {"the same totals again", "2016-03-01", "2016-03", 350, 350, 350, 350, false},
    {"growing totals", "2016-03-01", "2016-03", 700, 700, 350, 350, false},
    {"the day before yesterday", "2016-02-28", "2016-02", 100, 100, {}, {}, true},
    {"tomorrow", "2016-03-02", "2016-03", 100, 100, {}, {}, true},
    {"a day a year ago", "2015-03-01", "2015-03", 100, 100, {}, {}, true},
    {"a month key of another month", "2016-03-01", "2016-02", 100, 100, {}, {}, true},
    {"a month key of another year", "2016-03-01", "2015-03", 100, 100, {}, {}, true},
    {"a day total past the ceiling", "2016-03-01", "2016-03", 2001, 2001, {}, {}, true},
    {"a month total below the day total", "2016-03-01", "2016-03", 500, 400, {}, {}, true},
    {"a month total past what its days allow", "2016-03-01", "2016-03", 100, 2001, {}, {}, true},
    {"a falling day total", "2016-03-01", "2016-03", 300, 900, 350, 350, true},
    {"a falling month total", "2016-03-01", "2016-03", 400, 400, 350, 900, true},
};

// Calls the rule directly with a fixed day and given stored totals, so neither a server nor a
// database takes part. Only the presence of a reason is compared; its text just helps to read a
// failure.
TEST(RecordRefusal, FollowsTheServersDayAndTheGamesLimits) {
    ServedSettings settings;  // maxGamesPerDay 5, gameMaxTime 300
    // Half past midnight on the day after a leap day: yesterday is 2016-02-29, so a record for it
    // must carry the month key 2016-02 although the server's month is already 2016-03.
    const CalendarTime today = *ServerClock::parse("2016-03-01T00:30:00");
    for (const auto& c : kRefusals) {
        const TotalsUpdate u{kAnn, "Ann", c.dayKey, c.monthKey, c.day, c.month, 0};
        const auto reason =
            CompetitionDesk::refusal(u, today, settings, StoredTotals{c.storedDay, c.storedMonth});
        EXPECT_EQ(reason.has_value(), c.refused) << c.what << (reason ? ": " + *reason : "");
    }
}

// Nearly every bad name is a small change to the good one: letter case, an id starting with a
// letter, 11 or 13 characters instead of 12, a path part, or something after the extension. A
// match that merely searched inside the name would let several of them through.
TEST(SupportFileName, IsExactlyDebugAndAPlayerIdOfTheGamesFormat) {
    EXPECT_EQ(SupportDesk::playerOfFileName("debug_7supportcase.xml"), "7supportcase");
    for (const char* bad :
         {"", "debug_.xml", "debug_7supportcase.XML", "debug_7SUPPORTCASE.xml",
          "debug_asupportcase.xml", "debug_7supportcas.xml", "debug_7supportcasee.xml",
          "../debug_7supportcase.xml", "debug_7support/ase.xml", "debug_7support.ase.xml",
          "debug_7supportcase.xml/", "debug_7supportcase.xml.tmp", "Debug_7supportcase.xml",
          "debug_7supportcase.xm", "debug_7supportca%2e.xml", "debug_7supportcase.xml\n"})
        EXPECT_FALSE(SupportDesk::playerOfFileName(bad)) << bad;
}

using MendsTest = EngineTest;

// Takes both rankings after one sound record, sends totals that must be refused, then compares the
// rankings again. The client still gets status 200, so only the unchanged rankings show that
// nothing was stored.
TEST_P(MendsTest, RefusedRecordsGetTheUsualRepliesAndChangeNothing) {
    ASSERT_EQ(record(kAnn, "Ann", 700, 700).status, 200);
    const std::string before = dataOf(rankings(kAnn, "current_date", kToday));
    const std::string monthBefore = dataOf(rankings(kAnn, "current_month", "2016-03"));
    const Reply falling = record(kAnn, "Ann", 300, 300);
    EXPECT_EQ(falling.status, 200);
    // rfind with position 0 can only match at the very start, which makes this a prefix test; the
    // time after the day is left open.
    EXPECT_EQ(falling.body.rfind("action=record|date=2016-03-01-", 0), 0u) << falling.body;
    EXPECT_EQ(record(kAnn, "Ann", 99999, 99999).status, 200);                       // too large
    EXPECT_EQ(record(kAnn, "Ann", 100, 800, "2016-02-27", "2016-02").status, 200);  // wrong day
    // 800 is above the stored 700 and under the ceiling of 2000, and the month total has not
    // fallen, so the month being smaller than the day is the one rule broken here.
    EXPECT_EQ(record(kAnn, "Ann", 800, 700).status, 200);  // month below day
    EXPECT_EQ(dataOf(rankings(kAnn, "current_date", kToday)), before);
    EXPECT_EQ(dataOf(rankings(kAnn, "current_month", "2016-03")), monthBefore);
    // A refused record must not open a ranking for its own day either.
    EXPECT_EQ(dataOf(rankings(kAnn, "previous_date", "2016-02-27")), "");
}

// Compares three views of one ranking: from each of the two listed players and from an asker who
// has no record at all.
TEST_P(MendsTest, OnlyTheAskersOwnEntryCarriesAPlayerId) {
    ASSERT_EQ(record(kAnn, "Ann", 700, 700).status, 200);
    ASSERT_EQ(record(kBob, "Bob", 500, 500).status, 200);
    const std::string asAnn = dataOf(rankings(kAnn, "current_date", kToday));
    const std::string asBob = dataOf(rankings(kBob, "current_date", kToday));
    const std::string asStranger = dataOf(rankings("5strangerxyz", "current_date", kToday));
    EXPECT_NE(asAnn.find(kAnn), std::string::npos);
    EXPECT_EQ(asAnn.find(kBob), std::string::npos);
    EXPECT_NE(asBob.find(kBob), std::string::npos);
    EXPECT_EQ(asBob.find(kAnn), std::string::npos);
    EXPECT_EQ(asStranger.find(kAnn), std::string::npos);
    EXPECT_EQ(asStranger.find(kBob), std::string::npos);
    // The tokens are stable: the stranger's view is Ann's with her id replaced by her token.
    const std::string annToken = asStranger.substr(0, 12);
    // Ann's 700 beats Bob's 500, so her entry comes first and the first twelve characters are her
    // id or her token. Comparing the rest also proves that Bob's token is the same for both
    // askers.
    EXPECT_EQ(asStranger, annToken + asAnn.substr(12));
}

// The names arrive percent-encoded. Decoded, they are empty, hold the field mark :&&: or the entry
// mark :&&&:, end in the beginning of a mark, hold the | that parts a reply, hold a line feed, are
// not valid UTF-8 (a broken sequence and a surrogate), or are too long.
TEST_P(MendsTest, NamesThatCouldBreakAnEntryAreRefused) {
    for (const char* name :
         {"", "A%3A%26%26%3AB", "A%3A%26%26%26%3AB", "Ann%3A%26", "a%7Cb", "%0Aevil", "%C3%28",
          "%ED%A0%80", "0123456789012345678901234567890123456789012345678901234567890123x"}) {
        // Unlike refused totals, which are answered with 200, a bad name gets 400.
        EXPECT_EQ(record(kAnn, name, 300, 300).status, 400) << name;
    }
    // A single & and a colon at the end are still allowed. The name decodes to "Zoë & Co:", so its
    // entry shows two colons in a row before the && of the field mark.
    EXPECT_EQ(record(kAnn, "Zo%C3%AB+%26+Co%3A", 300, 300).status, 200);
    EXPECT_EQ(dataOf(rankings(kAnn, "current_date", kToday)),
              kAnn + ":&&:Zo\xC3\xAB & Co::&&:300:&&&:");
}

// Goes through the refusals of an upload one by one: 400 for a bad name or body, 403 for a player
// off the list, 413 for size. The folder check at the end covers every request above it, so new
// cases belong before it.
TEST_P(MendsTest, BadSupportNamesAndPlayersOffTheListWriteNothing) {
    const std::string doc = "<update><data/></update>";
    auto upload = [&](const std::string& name) {
        return post(port(), "/Pondrix/user_debug/data_upload.php?filename=" + name, doc,
                    "application/octet-stream")
            .status;
    };
    // The name is put into the query as it stands, so the server decodes the escapes. The last
    // case sends the filename parameter twice.
    for (const char* name :
         {"", "..%2Fdebug_7supportcase.xml", "%2E%2E%2Fsettings.xml", "debug_7supportcase.xml%00",
          "debug_7supportcase.xml%2F..", "/etc/passwd", "debug_7supportcase",
          "debug_7supportcase.xml&filename=x"})
        EXPECT_EQ(upload(name), 400) << name;
    // This id has the right format, so the name passes and only the missing list entry refuses it.
    EXPECT_EQ(upload("debug_8notonthelst.xml"), 403);
    EXPECT_EQ(
        post(port(), "/Pondrix/user_debug/data_upload.php", doc, "application/octet-stream").status,
        400);
    // Here the name and the player are accepted, and the document is refused for what it contains.
    EXPECT_EQ(post(port(), "/Pondrix/user_debug/data_upload.php?filename=debug_7supportcase.xml",
                   "<notprogress/>", "application/octet-stream")
                  .status,
              400);
    EXPECT_EQ(post(port(), "/Pondrix/user_debug/data_upload.php?filename=debug_7supportcase.xml",
                   std::string(kMaxUploadBytes + 10, 'x'), "application/octet-stream")
                  .status,
              413);
    for (const char* target :
         {"/Pondrix/user_debug/%2E%2E%2Fsettings.xml",
          "/Pondrix/user_debug/debug_7supportcase%2Exml", "/Pondrix/user_debug/../settings.xml",
          "/Pondrix/user_debug/", "/Pondrix/user_debug/debug_8notonthelst.xml"})
        EXPECT_GE(get(port(), target).status, 400) << target;
    // Not even the folder may appear, so it must not be created before an upload has passed its
    // checks.
    EXPECT_FALSE(std::filesystem::exists(folder_->path() / "user_debug"));
}

// Lowers the limits so far that a handful of requests empties the bucket and a short sleep gives
// one back.
class RateLimitTest : public EngineTest {
protected:
    void configure(ServerOptions& o) override {
        o.rateBurst = 5;
        o.ratePerSecond = 2;
    }
};

// Of eight quick requests the first five use up the burst and the other three are refused. This
// needs the loop to end within half a second, because at 2 a second the next token is due after
// 500 ms.
TEST_P(RateLimitTest, AnAddressPastItsBurstGets429UntilItsBucketRefills) {
    int ok = 0, limited = 0;
    for (int i = 0; i < 8; ++i) {
        const int status = post(port(), "/Pondrix/competition.php", "action=get_date").status;
        ok += status == 200;
        limited += status == 429;
    }
    EXPECT_EQ(ok, 5);
    EXPECT_EQ(limited, 3);
    EXPECT_EQ(get(port(), "/settings.xml").status, 429);  // every endpoint shares the bucket
    // 600 ms at 2 a second bring back 1.2 tokens, enough for the one request that follows.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(post(port(), "/Pondrix/competition.php", "action=get_date").status, 200);
}

class TrustedProxyTest : public RateLimitTest {
protected:
    void configure(ServerOptions& o) override {
        // The base call keeps the burst of 5; without it the default limits would apply and the
        // counts below would not hold.
        RateLimitTest::configure(o);
        o.trustedProxy = "127.0.0.1";
    }
    int dateAs(const std::string& forwardedFor) {
        // Written out by hand to set the forwarding header. Content-Length must stay equal to the
        // body: "action=get_date" has 15 characters.
        return raw(port(),
                   "POST /Pondrix/competition.php HTTP/1.1\r\nHost: x\r\n"
                   "Connection: close\r\nX-Forwarded-For: " +
                       forwardedFor +
                       "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: 15\r\n\r\naction=get_date")
            .status;
    }
};

TEST_P(TrustedProxyTest, BehindATrustedProxyEachClientHasItsOwnLimit) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dateAs("203.0.113.7"), 200);
    EXPECT_EQ(dateAs("203.0.113.7"), 429);
    // What a client writes itself before the proxy's entry does not give it a new bucket.
    EXPECT_EQ(dateAs("10.9.9.9, 203.0.113.7"), 429);
    EXPECT_EQ(dateAs("198.51.100.2"), 200);
}

// A burst of 2, refilled at 1 a second. The time is passed in, so the test needs no sleep.
TEST(RateLimiter, KeepsAddressesApartAndRefillsSteadily) {
    RateLimiter limiter(2, 1);
    const auto t0 = RateLimiter::Clock::now();
    EXPECT_TRUE(limiter.allow("10.0.0.1", t0));
    EXPECT_TRUE(limiter.allow("10.0.0.1", t0));
    EXPECT_FALSE(limiter.allow("10.0.0.1", t0));
    EXPECT_TRUE(limiter.allow("10.0.0.2", t0));
    // After 900 ms only 0.9 of a token is back; at 1100 ms it is 1.1. The refused attempt in
    // between must not cost the part already gained.
    EXPECT_FALSE(limiter.allow("10.0.0.1", t0 + std::chrono::milliseconds(900)));
    EXPECT_TRUE(limiter.allow("10.0.0.1", t0 + std::chrono::milliseconds(1100)));
    // A rate of 0 turns the limit off rather than making a bucket that never refills: with a burst
    // of 1, all hundred calls at the same instant pass.
    RateLimiter off(1, 0);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(off.allow("10.0.0.1", t0));
}

// GoogleTest runs a TEST_P suite only through an instantiation, so a new fixture needs its own
// line here. The limit tests use SQLite alone.
INSTANTIATE_TEST_SUITE_P(Engines, MendsTest, testing::ValuesIn(engines()), engineName);
INSTANTIATE_TEST_SUITE_P(Engines, RateLimitTest, testing::Values("sqlite"), engineName);
INSTANTIATE_TEST_SUITE_P(Engines, TrustedProxyTest, testing::Values("sqlite"), engineName);

}  // namespace
}  // namespace pondrix::server::test
