#pragma once
// The engine for many players: PostgreSQL through libpqxx. Several server processes behind
// one proxy may share the database; per-player locks keep their records in order.

#include <memory>
#include <string>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace pondrix::server {

/// Storage in a PostgreSQL database, with a small pool of connections that reconnect after
/// the database went away.
class PostgresStorage : public Storage {
public:
    /// Connects to address (a postgresql:// URI; PG* variables fill what it leaves out) with
    /// connections pooled handles and migrates the schema.
    PostgresStorage(std::string address, int connections);
    ~PostgresStorage() override;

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
    template <class Body>
    auto run(Body&& body);

    std::string address_;
    std::string description_;
    ConnectionPool<Connection> pool_;
};

}  // namespace pondrix::server
