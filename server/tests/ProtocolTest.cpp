// The endpoints byte for byte as the game reads them, on every storage engine.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "ServerTestSupport.h"

namespace pondrix::server::test {
namespace {

using ProtocolTest = EngineTest;

const std::string kAnn = "1annannannan", kBob = "2bobbobbobbo", kCid = "3cidcidcidci";

// The date field of every reply: the server's clock, started at 2016-03-01 10:00:00.
const std::string kStamp = R"(2016-03-01-10-0[0-9]-[0-9][0-9])";

// A complete form as the game sends it, with the action put in unencoded; callers must escape it
// themselves, as in HINT%3A+A. The uniqueID decodes to PC#PC#1annannannan.
std::string recordForm(const std::string& action) {
    return "level=undefined&theme=undefined&size=undefined&word=undefined&action=" + action +
           "&uniqueID=PC%23PC%231annannannan&iq=12.5&hints=10&version=1.1.0.GP&playername=null"
           "&gametimer=42&crossp=false";
}

// regex_match must cover the whole body, so anything after the time fails the test. The stamp
// pattern accepts 10:00:00 to 10:09:59, which leaves a slow run ten minutes. The | is escaped
// because it would otherwise mean "or" in a regex.
TEST_P(ProtocolTest, DateAndRecordRepliesCarryTheActionAndTheServerTime) {
    const Reply date = post(port(), "/Pondrix/competition.php", "action=get_date");
    EXPECT_EQ(date.status, 200);
    EXPECT_TRUE(std::regex_match(date.body, std::regex("action=get_date\\|date=" + kStamp)))
        << date.body;
    const Reply rec = record(kAnn, "Ann", 350, 350);
    EXPECT_TRUE(std::regex_match(rec.body, std::regex("action=record\\|date=" + kStamp)))
        << rec.body;
}

// A period without records is a normal reply of status 200 that stops right after "data=", not an
// error.
TEST_P(ProtocolTest, AnEmptyPeriodHasAnEmptyDataPart) {
    const Reply r = rankings(kAnn, "current_date", kToday);
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(std::regex_match(
        r.body, std::regex("action=receive_current_date\\|date=" + kStamp + "\\|data=")))
        << r.body;
}

// Follows three players through day and month rankings seen by different askers. Bob's day and
// month totals differ (700 and 900), so a ranking that read the wrong column would show it.
TEST_P(ProtocolTest, RankingsGoBestFirstAndEqualTotalsByWhoReachedThemFirst) {
    ASSERT_EQ(record(kAnn, "Ann", 500, 500).status, 200);
    ASSERT_EQ(record(kBob, "Bob", 700, 900).status, 200);
    ASSERT_EQ(record(kCid, "Cid", 500, 500).status, 200);
    // Sending the same total again does not make Ann's 500 any later than Cid's.
    ASSERT_EQ(record(kAnn, "Ann", 500, 500).status, 200);

    const std::string asAnn = dataOf(rankings(kAnn, "current_date", kToday));
    // Only the asker's entry can be written out in full; the others carry tokens unknown
    // beforehand, which the groups capture for the later comparisons.
    const std::regex entries(
        "([0-9a-z]{12}):&&:Bob:&&:700:&&&:1annannannan:&&:Ann:&&:500:&&&:"
        "([0-9a-z]{12}):&&:Cid:&&:500:&&&:");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(asAnn, m, entries)) << asAnn;
    // The match only points into asAnn, and m is used again further down, so the tokens are copied
    // into strings of their own.
    const std::string bobToken = m[1], cidToken = m[2];
    // The pattern for a token would fit a real player id as well, so the difference has to be
    // checked separately.
    EXPECT_NE(bobToken, kBob);
    EXPECT_NE(cidToken, kCid);

    // Cid passes Ann; the month ranking orders by the month totals; tokens stay the same.
    ASSERT_EQ(record(kCid, "Cid", 600, 600).status, 200);
    // With 600 Cid now stands before Ann's 500. Bob's and Cid's tokens are the ones captured
    // earlier, so a new record must not change them.
    EXPECT_EQ(dataOf(rankings(kAnn, "current_date", kToday)),
              bobToken + ":&&:Bob:&&:700:&&&:" + cidToken + ":&&:Cid:&&:600:&&&:" + kAnn +
                  ":&&:Ann:&&:500:&&&:");
    // Bob is the asker now and sees his own id, while Cid's token is the one Ann was shown. This
    // view is also the first to reveal Ann's token.
    const std::string asBob = dataOf(rankings(kBob, "current_month", "2016-03"));
    ASSERT_TRUE(
        std::regex_match(asBob, m,
                         std::regex("2bobbobbobbo:&&:Bob:&&:900:&&&:" + cidToken +
                                    ":&&:Cid:&&:600:&&&:([0-9a-z]{12}):&&:Ann:&&:500:&&&:")))
        << asBob;
    const std::string annToken = m[1];
    EXPECT_NE(annToken, kAnn);
    // In Cid's view Bob and Ann carry the same tokens that the other askers saw, in the month
    // ranking as in the day's.
    EXPECT_EQ(dataOf(rankings(kCid, "current_month", "2016-03")),
              bobToken + ":&&:Bob:&&:900:&&&:" + kCid + ":&&:Cid:&&:600:&&&:" + annToken +
                  ":&&:Ann:&&:500:&&&:");
}

// Yesterday is 2016-02-29, hence the month key 2016-02. The second record replaces the name and
// the total of the first, so one entry for Annie with 400 remains, and today's ranking stays
// empty.
TEST_P(ProtocolTest, ARecordOfYesterdayCountsForYesterdayUnderTheSentName) {
    ASSERT_EQ(record(kAnn, "Ann", 300, 300, kYesterday, "2016-02").status, 200);
    ASSERT_EQ(record(kAnn, "Annie", 400, 400, kYesterday, "2016-02").status, 200);
    const Reply day = rankings(kAnn, "previous_date", kYesterday);
    EXPECT_TRUE(
        std::regex_match(day.body, std::regex("action=receive_previous_date\\|date=" + kStamp +
                                              "\\|data=1annannannan:&&:Annie:"
                                              "&&:400:&&&:")))
        << day.body;
    EXPECT_EQ(dataOf(rankings(kAnn, "previous_month", "2016-02")), kAnn + ":&&:Annie:&&:400:&&&:");
    EXPECT_EQ(dataOf(rankings(kAnn, "current_date", kToday)), "");
}

// Player i gets 100 + i points, so the totals run from 100 to 204. The best hundred are P104 down
// to P5 with 105 points; P4 with 104 is the first one left out.
TEST_P(ProtocolTest, ARankingListsTheFirstHundredEntries) {
    for (int i = 0; i < 105; ++i) {
        // "9player" and five digits make twelve characters, and the thirteenth holds the closing
        // null.
        char id[13];
        std::snprintf(id, sizeof id, "9player%05d", i);
        ASSERT_EQ(record(id, "P" + std::to_string(i), 100 + i, 100 + i).status, 200);
    }
    const std::string data = dataOf(rankings(kAnn, "current_date", kToday));
    std::size_t entries = 0;
    // Every entry ends in this mark, so the number of marks is the number of entries.
    for (auto at = data.find(":&&&:"); at != std::string::npos; at = data.find(":&&&:", at + 1))
        ++entries;
    EXPECT_EQ(entries, 100u);
    EXPECT_NE(data.find(":&&:P104:&&:204:&&&:"), std::string::npos);
    // The marks around P4 are needed, because a bare P4 would also be found in P40 to P49.
    EXPECT_EQ(data.find(":&&:P4:&&:"), std::string::npos);  // 101st and below are left out
}

// This endpoint answers with the day alone, without an action or a time. The first form's action
// is the word "undefined", and it is counted like the other one.
TEST_P(ProtocolTest, EveryServerRecordIsStoredAndAnsweredWithTheServerDate) {
    const Reply opening = post(port(), "/Pondrix/recordDatabase.php", recordForm("undefined"));
    EXPECT_EQ(opening.status, 200);
    EXPECT_EQ(opening.body, "date=2016-03-01");
    EXPECT_EQ(post(port(), "/Pondrix/recordDatabase.php", recordForm("HINT%3A+A")).body,
              "date=2016-03-01");
    EXPECT_EQ(app().storage().recordCount(), 2);
}

// Read in binary mode and compared whole, so a server that parsed the settings and wrote them out
// anew would fail here.
TEST_P(ProtocolTest, TheSettingsFileIsServedAsItIs) {
    std::ifstream in(folder_->path() / "settings.xml", std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Reply r = get(port(), "/settings.xml");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, file);
}

TEST_P(ProtocolTest, TheSupportTransferStoresAndHandsBackTheDocument) {
    const std::string doc = "<update><data><hints>12</hints></data><words/></update>";
    const Reply up =
        post(port(), "/Pondrix/user_debug/data_upload.php?filename=debug_7supportcase.xml", doc,
             "application/octet-stream");
    EXPECT_EQ(up.status, 200);
    EXPECT_EQ(up.body, "base=http://127.0.0.1:" + std::to_string(port()) +
                           "/Pondrix/user_debug&filename=debug_7supportcase.xml");
    // The number after the question mark is not part of the file name and must not prevent the
    // file from being found.
    const Reply down = get(port(), "/Pondrix/user_debug/debug_7supportcase.xml?417");
    EXPECT_EQ(down.status, 200);
    EXPECT_EQ(down.body, doc);
    // Nothing but the document itself is left in the folder.
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder_->path() / "user_debug")) {
        EXPECT_EQ(e.path().filename(), "debug_7supportcase.xml");
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

// The name is well formed and uploads under it are accepted, so the 404 comes only from the file
// not being there.
TEST_P(ProtocolTest, ADownloadOfAMissingFileIs404) {
    EXPECT_EQ(get(port(), "/Pondrix/user_debug/debug_7supportcase.xml?3").status, 404);
}

// Sends the changes over HTTP but reads the results straight from the storage of the running
// server.
TEST_P(ProtocolTest, TheGameServicesKeepNamesBestScoresAndAchievements) {
    auto games = [&](const std::string& body) {
        return post(port(), "/Pondrix/games.php", body).status;
    };
    EXPECT_EQ(games("action=sign_in&player_id=" + kAnn + "&name=Ann"), 200);
    EXPECT_EQ(games("action=sign_in&player_id=" + kBob + "&name=Bob"), 200);
    EXPECT_EQ(games("action=submit_iq&player_id=" + kAnn + "&iq=1234"), 200);
    EXPECT_EQ(games("action=submit_iq&player_id=" + kAnn + "&iq=900"), 200);  // lower: kept
    EXPECT_EQ(games("action=submit_iq&player_id=" + kBob + "&iq=2050"), 200);
    EXPECT_EQ(games("action=unlock&player_id=" + kAnn + "&achievement=1"), 200);
    EXPECT_EQ(games("action=unlock&player_id=" + kAnn + "&achievement=3"), 200);
    // An unknown achievement is refused, and the mask checked below must not show a trace of it.
    EXPECT_EQ(games("action=unlock&player_id=" + kAnn + "&achievement=7"), 400);

    const auto own = app().storage().iqStanding(kAnn);
    ASSERT_TRUE(own);
    // Ranks count from 1: Bob's 2050 comes first and Ann's 1234 second.
    EXPECT_EQ(own->rank, 2);
    EXPECT_EQ(own->score, 1234);
    // Achievement n sets bit n, so 1 and 3 together give 2 + 8 = 10.
    EXPECT_EQ(own->achievements, (1 << 1) | (1 << 3));
    const auto top = app().storage().iqLeaderboard(100);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, "Bob");
    EXPECT_EQ(top[1].score, 1234);
    // Cid never signed in and has no standing at all, rather than one with a score of 0.
    EXPECT_FALSE(app().storage().iqStanding(kCid));
}

TEST_P(ProtocolTest, TheSchemaIsAtTheLatestVersionAndReopensUnchanged) {
    EXPECT_EQ(app().storage().schemaVersion(), kSchemaVersion);
    ASSERT_EQ(record(kAnn, "Ann", 300, 300).status, 200);
    // A second opening of the same database finds nothing to migrate and keeps the data.
    StorageOptions so;
    // The first server still has the database open at this point, so both connections exist side
    // by side.
    auto again = openStorage(database_->address(), so);
    EXPECT_EQ(again->schemaVersion(), kSchemaVersion);
    EXPECT_EQ(again->rankings(kToday, 10).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engines, ProtocolTest, testing::ValuesIn(engines()), engineName);

}  // namespace
}  // namespace pondrix::server::test
