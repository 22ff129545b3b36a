// Malformed and hostile requests: each gets a 4xx reply, nothing is stored or written, and
// the server goes on answering.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "ServerTestSupport.h"

namespace pondrix::server::test {
namespace {

// Content-Length is taken from the real body, so these requests are well framed and only their
// content is at fault. Cases that need a false or missing length, or a broken header, spell out
// their bytes instead.
std::string request(const std::string& method, const std::string& target, const std::string& body,
                    const std::string& type = "application/x-www-form-urlencoded") {
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
           "Content-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

std::string competition(const std::string& body) {
    return request("POST", "/Pondrix/competition.php", body);
}

// The defaults form a valid record, so a case can spoil one field and leave the rest good:
// recordOf("-5") differs from an accepted record only in its day total. The month key and month
// total are fixed.
std::string recordOf(const std::string& dayTotal,
                     const std::string& idDate = "1annannannan%7C2016-03-01",
                     const std::string& name = "Ann") {
    return competition("action=record&id_date=" + idDate +
                       "&id_month=1annannannan%7C2016-03&name=" + name + "&score_date=" + dayTotal +
                       "&score_month=500");
}

// Builds a record request with the value x for every variable except skip, then appends extra as
// it is. serverRecord("", "version") leaves one variable out, serverRecord("&iq=7") gives iq a
// second time, and serverRecord("&word=%C3%28", "word") swaps one value for another.
std::string serverRecord(const std::string& extra, const std::string& skip = "") {
    std::string body;
    for (auto v : kRecordVariables) {
        if (v == skip) continue;
        // The separator depends on the body being empty, not on the position, so skipping the
        // first variable leaves no stray & at the front.
        body += (body.empty() ? "" : "&") + std::string(v) + "=x";
    }
    return request("POST", "/Pondrix/recordDatabase.php", body + extra);
}

struct Hostile {
    // Names the case in the failure message, since all cases run in one test.
    const char* what;
    std::string bytes;
};

std::vector<Hostile> hostileRequests() {
    // Form-encoded for "x'; DROP TABLE competition_totals;--": + stands for a space, %27 for the
    // quote and %3B for the semicolon.
    const std::string inject = "x%27%3B+DROP+TABLE+competition_totals%3B--";
    // In the form bodies %7C is the | between id and key. "a%3A%26%26%3Ab" decodes to "a:&&:b",
    // which would split a ranking entry in the wrong place if it were accepted as a name. %C0%AF
    // is a two-byte form of the slash, which UTF-8 forbids, and in %C3%28 the second byte is no
    // continuation byte. The oversized cases pass their limits clearly: 9000 bytes against 8192,
    // and 1100 KB against 1024 KB.
    return {
        {"no action", competition("id_date=1annannannan%7C2016-03-01")},
        {"an unknown action", competition("action=drop")},
        {"an injection as the action", competition("action=get_date" + inject)},
        {"a repeated action", competition("action=get_date&action=record")},
        {"a record without its month total",
         competition("action=record&id_date=1annannannan%7C2016-03-01&id_month=1annannannan%7C2016-"
                     "03&name=Ann&score_date=5")},
        {"a total that is no number", recordOf("abc")},
        {"a negative total", recordOf("-5")},
        {"a total in exponent form", recordOf("1e5")},
        {"a total with a fraction", recordOf("12.5")},
        {"a huge total", recordOf("99999999999999999999999")},
        {"an injection as the player id", recordOf("5", "1%27+OR+%271%27%3D%271%7C2016-03-01")},
        {"an injection as the day key", recordOf("5", "1annannannan%7C2016-03-01" + inject)},
        {"an id without its key", recordOf("5", "1annannannan")},
        {"day and month of two players",
         competition("action=record&id_date=1annannannan%7C2016-03-01&id_month=2bobbobbobbo%7C2016-"
                     "03&name=Ann&score_date=5&score_month=5")},
        {"a name with an entry separator",
         recordOf("5", "1annannannan%7C2016-03-01", "a%3A%26%26%3Ab")},
        {"a name that is not UTF-8", recordOf("5", "1annannannan%7C2016-03-01", "%FF%FE")},
        {"an overlong UTF-8 slash", recordOf("5", "1annannannan%7C2016-03-01", "%C0%AF")},
        {"a NUL in the name", recordOf("5", "1annannannan%7C2016-03-01", "A%00B")},
        {"a broken percent escape", competition("action=get%2_date")},
        {"rankings with the wrong date type",
         competition("action=receive_rankings&specific_action=receive_current_month&date_type=D&id_"
                     "date=1annannannan%7C2016-03")},
        {"rankings of an unknown period",
         competition("action=receive_rankings&specific_action=receive_all" + inject +
                     "&date_type=D&id_date=1annannannan%7C2016-03-01")},
        {"rankings of a month that does not exist",
         competition("action=receive_rankings&specific_action=receive_current_date&date_type=D&id_"
                     "date=1annannannan%7C2016-13-01")},
        {"a form body over 8 KB", competition("action=get_date&pad=" + std::string(9000, 'a'))},
        {"a server record without its version", serverRecord("", "version")},
        {"a server record with a variable given twice", serverRecord("&iq=7")},
        {"a server record value over 1 KB", serverRecord("&extra=1", "word") + ""},
        {"a server record value that is not UTF-8", serverRecord("&word=%C3%28", "word")},
        {"GET of the competition endpoint", request("GET", "/Pondrix/competition.php", "")},
        {"PUT of the recording endpoint", request("PUT", "/Pondrix/recordDatabase.php", "a=b")},
        {"DELETE of the settings", request("DELETE", "/settings.xml", "")},
        {"POST to the settings", request("POST", "/settings.xml", "a=b")},
        {"a download by an encoded path traversal",
         request("GET", "/Pondrix/user_debug/..%2F..%2Fsettings.xml", "")},
        {"a plain path traversal", request("GET", "/Pondrix/user_debug/../../etc/passwd", "")},
        {"an upload by an encoded path traversal",
         request("POST", "/Pondrix/user_debug/data_upload.php?filename=..%2F..%2Ftmp%2Fdebug_x.xml",
                 "<update/>", "application/octet-stream")},
        {"an upload of a player off the list",
         request("POST", "/Pondrix/user_debug/data_upload.php?filename=debug_8notonthelst.xml",
                 "<update/>", "application/octet-stream")},
        {"an upload over 1 MB",
         request("POST", "/Pondrix/user_debug/data_upload.php?filename=debug_7supportcase.xml",
                 "<update>" + std::string(1100 * 1024, 'x') + "</update>",
                 "application/octet-stream")},
        {"a body far larger than it is declared",
         "POST /Pondrix/competition.php HTTP/1.1\r\nHost: x\r\nContent-Length: 900000000\r\n\r\n"
         "action=get_date"},
        {"a POST without a length",
         "POST /Pondrix/competition.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"
         "action=get_date"},
        {"a request line of garbage", "\x01\x02GARBAGE \xff\xfe\r\n\r\n"},
        {"an unknown method", "BREW /settings.xml HTTP/1.1\r\nHost: x\r\n\r\n"},
        {"a header over 8 KB",
         "GET /settings.xml HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(20000, 'a') + "\r\n\r\n"},
        {"an IQ that is negative",
         request("POST", "/Pondrix/games.php", "action=submit_iq&player_id=1annannannan&iq=-1")},
        {"a game-services id with an injection",
         request("POST", "/Pondrix/games.php", "action=sign_in&player_id=1%27--&name=x")},
        {"a leaderboard for a script as the player",
         request("GET", "/leaderboard?player=%3Cscript%3Ealert(1)%3C%2Fscript%3E", "")},
    };
}

using HostileRequestsTest = EngineTest;

TEST_P(HostileRequestsTest, EachGetsA4xxAndNothingChanges) {
    // One accepted total first, so that the rankings compared below have an entry that a hostile
    // request could change.
    ASSERT_EQ(record("1annannannan", "Ann", 500, 500).status, 200);
    const std::string rankingsBefore = dataOf(rankings("1annannannan", "current_date", kToday));
    const long long recordsBefore = app().storage().recordCount();
    const auto cases = hostileRequests();
    // Keeps the test from passing on a list that has lost its cases.
    ASSERT_GE(cases.size(), 30u);
    // All at once: some of them hold their connection until the server's read time-out.
    std::vector<std::future<Reply>> replies;
    // The async policy gives each request its own thread. The lambda refers to the element of
    // cases, which stays in place until every result has been fetched.
    for (const auto& c : cases)
        replies.push_back(
            std::async(std::launch::async, [&] { return raw(port(), c.bytes, 8000); }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Fetched in the order of the cases, so index i names the right one whatever order the
        // replies arrive in.
        const Reply r = replies[i].get();
        // A connection dropped without an answer gives status 0 and fails here, so the server has
        // to reply to every case.
        EXPECT_GE(r.status, 400) << cases[i].what;
        EXPECT_LT(r.status, 500) << cases[i].what;
    }
    EXPECT_EQ(dataOf(rankings("1annannannan", "current_date", kToday)), rankingsBefore);
    EXPECT_EQ(app().storage().recordCount(), recordsBefore);
    // Not even the folder for uploads may appear, so a refused upload must be turned away before
    // anything is created for it.
    EXPECT_FALSE(std::filesystem::exists(folder_->path() / "user_debug"));
    // An ordinary request still has to be answered after all of them.
    EXPECT_EQ(post(port(), "/Pondrix/competition.php", "action=get_date").status, 200);
}

TEST_P(HostileRequestsTest, InjectionTextWhereAnyTextIsAllowedIsStoredAsItIs) {
    // Decodes to "Robert'); DROP TABLE players;--". It holds no entry separator, so unlike some
    // names above it is a valid name.
    const std::string text = "Robert%27%29%3B+DROP+TABLE+players%3B--";
    std::string body;
    // The text goes into every variable of the record, so each stored column has to take it.
    for (auto v : kRecordVariables) body += (body.empty() ? "" : "&") + std::string(v) + "=" + text;
    EXPECT_EQ(post(port(), "/Pondrix/recordDatabase.php", body).status, 200);
    ASSERT_EQ(record("1annannannan", text, 500, 500).status, 200);
    // The exact match shows that the text was neither cut nor escaped on its way into the storage
    // and back.
    EXPECT_EQ(dataOf(rankings("1annannannan", "current_date", kToday)),
              "1annannannan:&&:Robert'); DROP TABLE players;--:&&:500:&&&:");
    // Only the recordDatabase.php request counts here; the competition total recorded above adds
    // nothing to recordCount.
    EXPECT_EQ(app().storage().recordCount(), 1);
}

TEST_P(HostileRequestsTest, ASlowClientIsCutOffWhileOthersAreServed) {
    // Both time limits below count from here, so they include the pause and all requests made
    // meanwhile.
    const auto start = std::chrono::steady_clock::now();
    // The client waits up to 9 seconds, longer than the 8 allowed at the end. If the server never
    // gave up, raw would return status 0 and both checks would fail.
    std::thread slow([&] {
        // Headers that never end: the server gives up on them after its read time-out.
        EXPECT_EQ(
            raw(port(), "POST /Pondrix/competition.php HTTP/1.1\r\nHost: x\r\nContent-Le", 9000)
                .status,
            400);
    });
    // Gives the slow client time to connect and send its unfinished headers before the others
    // start.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(post(port(), "/Pondrix/competition.php", "action=get_date").status, 200);
    // The five requests must not have to wait for the slow client's time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // Joined before the last check, which thus measures when the slow client got its answer.
    slow.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

INSTANTIATE_TEST_SUITE_P(Engines, HostileRequestsTest, testing::ValuesIn(engines()), engineName);

}  // namespace
}  // namespace pondrix::server::test
