// Fifty clients recording at once for a minute: nothing is lost and every ranking read
// meanwhile is consistent.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

#include "ServerTestSupport.h"

namespace pondrix::server::test {
namespace {

// With the ranking reader on the main thread, 51 connections are in use while the clients run.
constexpr int kClients = 50;
constexpr auto kDuration = std::chrono::seconds(60);

class ConcurrencyTest : public EngineTest {
protected:
    void configure(ServerOptions& o) override {
        // Room for a minute of records a day, and SQLite syncing every commit as it does
        // by default.
        o.settingsPath = writeSettings(folder_->path(), "", 100000, 300);
        o.sqliteFullSync = true;
        // More threads than the 51 kept connections that are open at once during the run.
        o.threads = 80;
    }
};

std::string playerOf(int i) {
    // Room for exactly 12 characters and the NUL: "4concur" is 7 characters and %05d adds 5, so
    // playerOf(7) gives "4concur00007".
    char id[13];
    std::snprintf(id, sizeof id, "4concur%05d", i);
    return id;
}

// The entries of a rankings reply's data part, as (id or token, total).
std::vector<std::pair<std::string, long long>> entriesOf(const std::string& data) {
    // Each entry is first field, name and total, joined by ":&&:" and ended by ":&&&:". In
    // "4concur00007:&&:C7:&&:42:&&&:" the first separator is at 12 and the last at 18, so the
    // total is read from 22, and the next entry starts at 29. The name in between is skipped.
    std::vector<std::pair<std::string, long long>> out;
    std::size_t at = 0;
    while (at < data.size()) {
        const auto end = data.find(":&&&:", at);
        // Text after the last terminator is dropped, and empty data gives an empty list.
        if (end == std::string::npos) break;
        const std::string entry = data.substr(at, end - at);
        const auto a = entry.find(":&&:"), b = entry.rfind(":&&:");
        out.emplace_back(entry.substr(0, a), std::atoll(entry.c_str() + b + 4));
        at = end + 5;
    }
    return out;
}

TEST_P(ConcurrencyTest, FiftyClientsForAMinuteLoseNothingAndRankConsistently) {
    const auto deadline = std::chrono::steady_clock::now() + kDuration;
    // Each client writes just its own element and the main thread reads them after the joins, so
    // no lock is needed.
    std::vector<long long> acked(kClients, 0);
    std::atomic<long long> serverRecordsAcked{0}, failures{0}, requests{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        // i is captured by value because the loop changes it while the threads run; everything
        // else is shared by reference and outlives them.
        clients.emplace_back([&, i] {
            KeptConnection c(port());
            const std::string id = playerOf(i);
            long long total = 0;
            for (int n = 0; std::chrono::steady_clock::now() < deadline; ++n) {
                // The step runs from 1 to 7 and differs between clients, so each client's total
                // grows strictly while the order among clients keeps changing. Client 3 sends 4,
                // 9, 15, 22, 23.
                total += 1 + (n + i) % 7;
                const Reply r =
                    c.post("/Pondrix/competition.php",
                           "action=record&id_date=" + id + "%7C2016-03-01&id_month=" + id +
                               "%7C2016-03&name=C" + std::to_string(i) + "&score_date=" +
                               std::to_string(total) + "&score_month=" + std::to_string(total));
                ++requests;
                // The status alone is not enough: the body must also begin as the reply to a
                // record does.
                if (r.status == 200 && r.body.rfind("action=record|date=", 0) == 0)
                    acked[static_cast<std::size_t>(i)] = total;
                else
                    ++failures;
                // Every tenth round, the first one included, also stores a server record, so both
                // kinds of write run against each other.
                if (n % 10 == 0) {
                    const Reply s =
                        c.post("/Pondrix/recordDatabase.php",
                               "level=1&theme=t&size=2&word=w&action=COMPLETE&uniqueID=" + id +
                                   "&iq=1&hints=1&version=v&playername=null&"
                                   "gametimer=1&crossp=false");
                    if (s.status == 200)
                        ++serverRecordsAcked;
                    else
                        ++failures;
                }
            }
        });
    }
    // Meanwhile every ranking must be in order and no total may ever go back.
    std::map<std::string, long long> seen;
    int reads = 0, disorder = 0, regressions = 0;
    {
        KeptConnection c(port());
        while (std::chrono::steady_clock::now() < deadline) {
            const Reply r = c.post("/Pondrix/competition.php",
                                   "action=receive_rankings&specific_action=receive_current_date&"
                                   "date_type=D&id_date=5readerxxxxx%7C2016-03-01");
            ASSERT_EQ(r.status, 200);
            const auto entries = entriesOf(dataOf(r));
            // Equal totals may stand next to each other; a later entry counts as disorder only if
            // its total is larger.
            for (std::size_t k = 1; k < entries.size(); ++k)
                disorder += entries[k].second > entries[k - 1].second;
            for (const auto& [token, total] : entries) {
                // The comparison must come before the assignment. A token met for the first time
                // starts at 0 in the map, so its first total is no regression.
                regressions += total < seen[token];
                seen[token] = total;
            }
            ++reads;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(disorder, 0);
    EXPECT_EQ(regressions, 0);
    EXPECT_GT(reads, 100);
    std::printf("%lld requests from %d clients, %d ranking reads\n", requests.load(), kClients,
                reads);

    // Every acknowledged total is the stored one, for the day and the month.
    for (int i = 0; i < kClients; ++i) {
        const std::string id = playerOf(i);
        for (const auto& [period, key] :
             {std::pair("current_date", "2016-03-01"), std::pair("current_month", "2016-03")}) {
            const auto entries = entriesOf(dataOf(rankings(id, period, key)));
            ASSERT_EQ(entries.size(), static_cast<std::size_t>(kClients));
            // -1 can't equal an acknowledged total, which is 0 or more, so a player missing from
            // the ranking fails the check below.
            long long own = -1;
            for (const auto& [who, total] : entries)
                if (who == id) own = total;
            EXPECT_EQ(own, acked[static_cast<std::size_t>(i)]) << id << " " << period;
        }
    }
    // Each acknowledged COMPLETE request must have added one record, neither lost nor stored
    // twice.
    EXPECT_EQ(app().storage().recordCount(), serverRecordsAcked.load());
}

INSTANTIATE_TEST_SUITE_P(Engines, ConcurrencyTest, testing::ValuesIn(engines()), engineName);

}  // namespace
}  // namespace pondrix::server::test
