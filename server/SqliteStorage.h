#pragma once
// The embedded engine: one SQLite file in WAL mode, shared by a small pool of connections.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

struct sqlite3;

namespace pondrix::server {

/// Storage in one SQLite file. Every write goes to one writer thread, which commits the
/// writes waiting at that moment together (each in a savepoint of its own, so one failing
/// write fails alone): a commit's sync to the disk then serves many requests. A write returns
/// once its transaction is committed. Readers run beside it on a pool of connections.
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
    // One write waiting for the writer thread, on the stack of the request that waits for it.
    struct Job {
        std::function<void(Connection&)> write;
        std::exception_ptr failure;
        bool done = false;
    };
    // Queues a write, waits until its batch is committed and rethrows its failure.
    void write(std::function<void(Connection&)> body);
    void writerLoop();
    void migrate(Connection& c);

    std::string path_;
    ConnectionPool<Connection> pool_;
    std::unique_ptr<Connection> writerConnection_;
    std::mutex queueMutex_;
    std::condition_variable queued_, committed_;
    std::deque<Job*> queue_;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace pondrix::server
