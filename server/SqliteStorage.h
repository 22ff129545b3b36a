#pragma once
// The embedded engine: one SQLite file in WAL mode, shared by a small pool of connections.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

struct sqlite3;

namespace pondrix::server {

/// Storage in one SQLite file. Writers take the file's lock in turn (busy timeout 5 s);
/// readers run beside them.
class SqliteStorage : public Storage {
public:
    /// How a commit reaches the disk: FULL syncs the log at every commit.
    enum class Sync { Normal, Full };

    /// Opens (creating) the file at path with connections pooled handles and migrates it.
    SqliteStorage(std::string path, int connections, Sync sync);
    ~SqliteStorage() override;

    void addRecord(const RecordRow& row) override;
    std::optional<std::string> recordTotals(const TotalsUpdate& update,
                                            const TotalsCheck& check) override;
    std::vector<RankingEntry> rankings(const std::string& periodKey, int limit) override;
    void signIn(const std::string& playerId, const std::string& name) override;
    void submitIq(const std::string& playerId, long long score, std::int64_t at) override;
    void unlock(const std::string& playerId, int achievement) override;
    std::vector<IqEntry> iqLeaderboard(int limit) override;
    std::optional<IqStanding> iqStanding(const std::string& playerId) override;
    long long recordCount() override;
    int schemaVersion() override;
    std::string describe() const override;

    class Connection;

private:
    void migrate(Connection& c);

    std::string path_;
    // SQLite takes one writer at a time; writers of this process queue here rather than
    // polling the file lock, so none of them waits out the busy timeout.
    std::mutex writer_;
    ConnectionPool<Connection> pool_;
};

}  // namespace pondrix::server
