// The server killed with SIGKILL in the middle of writing, a hundred times: every record it
// had acknowledged is still there when it starts again.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <random>

#include "ServerProcess.h"
#include "ServerTestSupport.h"

namespace pondrix::server::test {
namespace {

constexpr int kKills = 100;
constexpr int kWriters = 4;

class CrashSafetyTest : public testing::TestWithParam<std::string> {};

// One writer's running totals: what the server acknowledged and what was sent at most.
struct Writer {
    // The totals replace one another under the player's id, while records add up as rows. Hence
    // the totals are checked after each restart, and the record counts once at the end.
    std::string id;
    long long acked = 0, sent = 0;
    long long recordsAcked = 0, recordsSent = 0;
};

// Reads the player's day total from the rankings, as text. In "6crash000001:&&:W:&&:42:&&&:" the
// search resumes at 16, past the id and its separator, finds the next separator at 17, and returns
// the text from 21 up to the terminator at 23, "42".
std::string totalOf(int port, const std::string& id) {
    const Reply r = post(port, "/Pondrix/competition.php",
                         "action=receive_rankings&specific_action=receive_current_date&date_type=D&"
                         "id_date=" +
                             id + "%7C2016-03-01");
    const auto at = r.body.find(id + ":&&:");
    // A player without an entry counts as 0, which is what the first start finds before anything
    // has been written.
    if (at == std::string::npos) return "0";
    const auto total = r.body.find(":&&:", at + id.size() + 4) + 4;
    return r.body.substr(total, r.body.find(":&&&:", total) - total);
}

TEST_P(CrashSafetyTest, NoAcknowledgedRecordIsLostWhenTheServerIsKilled) {
    SKIP_WITHOUT_ENGINE(GetParam());
    TempFolder folder;
    ScratchDatabase database(GetParam(), folder.path());
    const std::string settings = writeSettings(folder.path(), "", 100000, 300);
    // Every start gets the same database, data folder and settings, so each one picks up what the
    // killed one left. The clock is set on the day used in the writers' keys and in totalOf.
    const std::vector<std::string> args{"--listen",
                                        "127.0.0.1:0",
                                        "--db",
                                        database.address(),
                                        "--data-dir",
                                        folder.path().string(),
                                        "--settings",
                                        settings,
                                        "--clock",
                                        "2016-03-01T10:00:00",
                                        "--rate-per-second",
                                        "0"};
    std::vector<Writer> writers(kWriters);
    for (int i = 0; i < kWriters; ++i)
        writers[static_cast<std::size_t>(i)].id = "6crash00000" + std::to_string(i);
    // The fixed seed makes the sequence of waits the same in every run, though not the request at
    // which a kill lands.
    std::mt19937 random(20160301);
    // One start more than there are kills: the last one only checks what the hundredth kill left
    // behind.
    for (int kill = 0; kill <= kKills; ++kill) {
        ServerProcess server(args);
        ASSERT_GT(server.port(), 0) << server.log();
        // What the last run acknowledged is stored; what it never sent is not.
        for (const auto& w : writers) {
            const long long stored = std::atoll(totalOf(server.port(), w.id).c_str());
            // An unanswered request may or may not have been stored. With 30 acknowledged and 33
            // sent, both 30 and 33 are right, but 27 is a loss and 36 was never sent.
            ASSERT_GE(stored, w.acked) << w.id << " after kill " << kill;
            ASSERT_LE(stored, w.sent) << w.id << " after kill " << kill;
        }
        if (kill == kKills) break;
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        for (auto& w : writers) {
            // Each thread changes just its own Writer, and the main thread reads it again only
            // after the joins. The port is copied because it changes with each start.
            threads.emplace_back([&, port = server.port()] {
                KeptConnection c(port);
                while (!stop) {
                    const long long next = w.sent + 3;
                    // Raised before the request goes out, so the upper bound also covers a total
                    // that was stored but never acknowledged. The next run goes on from here and
                    // never sends a smaller total.
                    w.sent = next;
                    const Reply r =
                        c.post("/Pondrix/competition.php",
                               "action=record&id_date=" + w.id + "%7C2016-03-01&id_month=" + w.id +
                                   "%7C2016-03&name=W&score_date=" + std::to_string(next) +
                                   "&score_month=" + std::to_string(next));
                    if (r.status != 200) break;
                    w.acked = next;
                    ++w.recordsSent;  // counted before the reply: it may be stored unanswered
                    const Reply s =
                        c.post("/Pondrix/recordDatabase.php",
                               "level=1&theme=t&size=2&word=w&action=COMPLETE&uniqueID=" + w.id +
                                   "&iq=1&hints=1&version=v&playername=null&"
                                   "gametimer=1&crossp=false");
                    if (s.status != 200) break;
                    ++w.recordsAcked;
                }
            });
        }
        // Waits 20 to 79 milliseconds, so the kills fall at different points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 60));
        // The kill comes before stop is set, so the writers are still sending when the server
        // dies. They then leave their loop on the failed reply or on stop.
        server.signal(SIGKILL);
        stop = true;
        for (auto& t : threads) t.join();
    }
    long long acked = 0, sent = 0;
    for (const auto& w : writers) {
        acked += w.recordsAcked;
        sent += w.recordsSent;
        // Without this, a writer that never got through would pass every bound with zeros.
        EXPECT_GT(w.acked, 0);
    }
    StorageOptions so;
    // The storage is opened directly, after the last server object has gone out of scope with the
    // loop.
    const long long storedRecords = openStorage(database.address(), so)->recordCount();
    EXPECT_GE(storedRecords, acked);
    EXPECT_LE(storedRecords, sent);
}

INSTANTIATE_TEST_SUITE_P(Engines, CrashSafetyTest, testing::ValuesIn(engines()), engineName);

}  // namespace
}  // namespace pondrix::server::test
