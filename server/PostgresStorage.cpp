/*
 * Runs each storage operation on a connection borrowed from a pool, through run(), which prepares
 * the statements and turns failures into StorageError. The constructor migrates the schema before
 * that, because the statements name tables that must already exist. Writes use pqxx::work, which
 * rolls back unless commit() is reached, while plain reads skip the transaction. The
 * iq_leaderboard and iq_rank statements express one order, by higher score, earlier time and then
 * player id, and must be changed together.
 */
#include "server/PostgresStorage.h"

#include <pqxx/pqxx>
#include <utility>

namespace pondrix::server {

namespace {

// Each step of the schema, by version; a database at version n runs the steps after n.
const std::vector<std::vector<const char*>> kMigrations = {
    // 1: the recording endpoint and the competition.
    {R"(CREATE TABLE server_records (
          id BIGSERIAL PRIMARY KEY, server_time TEXT NOT NULL,
          "level" TEXT NOT NULL, "theme" TEXT NOT NULL, "size" TEXT NOT NULL,
          "word" TEXT NOT NULL, "action" TEXT NOT NULL, "uniqueID" TEXT NOT NULL,
          "iq" TEXT NOT NULL, "hints" TEXT NOT NULL, "version" TEXT NOT NULL,
          "playername" TEXT NOT NULL, "gametimer" TEXT NOT NULL, "crossp" TEXT NOT NULL))",
     R"(CREATE TABLE players (player_id TEXT COLLATE "C" PRIMARY KEY,
                                token TEXT NOT NULL UNIQUE))",
     R"(CREATE TABLE competition_totals (
          period_key TEXT COLLATE "C" NOT NULL, player_id TEXT COLLATE "C" NOT NULL,
          token TEXT NOT NULL, name TEXT NOT NULL, total BIGINT NOT NULL,
          reached_at BIGINT NOT NULL, PRIMARY KEY (period_key, player_id)))",
     R"(CREATE INDEX competition_rank
          ON competition_totals (period_key, total DESC, reached_at, player_id))"},
    // 2: the desktop game services.
    {R"(CREATE TABLE game_players (
          player_id TEXT COLLATE "C" PRIMARY KEY, name TEXT NOT NULL DEFAULT '',
          iq_score BIGINT, iq_reached_at BIGINT, achievements INTEGER NOT NULL DEFAULT 0))",
     R"(CREATE INDEX game_players_iq ON game_players (iq_score DESC, iq_reached_at, player_id))"},
};

// Every statement the engine sends, prepared once per connection.
const std::pair<const char*, const char*> kStatements[] = {
    {"add_record",
     R"(INSERT INTO server_records (server_time, "level", "theme", "size", "word", "action",
          "uniqueID", "iq", "hints", "version", "playername", "gametimer", "crossp")
        VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13))"},
    {"lock_player", "SELECT pg_advisory_xact_lock(hashtext($1))"},
    {"stored_totals",
     "SELECT period_key, total FROM competition_totals "
     "WHERE player_id = $1 AND period_key IN ($2, $3)"},
    // The player's token (made on the first record) and both totals in one statement.
    {"put_totals",
     R"(WITH player AS (
          INSERT INTO players (player_id, token) VALUES ($1, $2)
          ON CONFLICT (player_id) DO UPDATE SET token = players.token
          RETURNING token)
        INSERT INTO competition_totals (period_key, player_id, token, name, total, reached_at)
        SELECT v.period_key, $1, player.token, $3, v.total, $8
        FROM player, (VALUES ($4, $5::bigint), ($6, $7::bigint)) AS v (period_key, total)
        ON CONFLICT (period_key, player_id) DO UPDATE SET
          name = excluded.name,
          reached_at = CASE WHEN excluded.total <> competition_totals.total
                       THEN excluded.reached_at ELSE competition_totals.reached_at END,
          total = excluded.total)"},
    {"rankings",
     "SELECT player_id, token, name, total FROM competition_totals WHERE period_key = $1 "
     "ORDER BY total DESC, reached_at, player_id LIMIT $2"},
    {"sign_in",
     "INSERT INTO game_players (player_id, name) VALUES ($1, $2) "
     "ON CONFLICT (player_id) DO UPDATE SET name = excluded.name"},
    {"submit_iq",
     R"(INSERT INTO game_players (player_id, iq_score, iq_reached_at) VALUES ($1, $2, $3)
        ON CONFLICT (player_id) DO UPDATE SET
          iq_reached_at = excluded.iq_reached_at, iq_score = excluded.iq_score
        WHERE game_players.iq_score IS NULL OR excluded.iq_score > game_players.iq_score)"},
    {"unlock",
     "INSERT INTO game_players (player_id, achievements) VALUES ($1, $2) "
     "ON CONFLICT (player_id) DO UPDATE SET "
     "achievements = game_players.achievements | excluded.achievements"},
    {"iq_leaderboard",
     "SELECT name, iq_score FROM game_players WHERE iq_score IS NOT NULL "
     "ORDER BY iq_score DESC, iq_reached_at, player_id LIMIT $1"},
    {"iq_player",
     "SELECT name, iq_score, iq_reached_at, achievements FROM game_players "
     "WHERE player_id = $1"},
    {"iq_rank",
     "SELECT count(*) FROM game_players WHERE iq_score > $1 OR (iq_score = $1 AND "
     "(iq_reached_at < $2 OR (iq_reached_at = $2 AND player_id < $3)))"},
    {"record_count", "SELECT count(*) FROM server_records"},
    {"schema_version", "SELECT max(version) FROM schema_version"},
};

// Every server process sharing the database has to use the same number, or two of them could run
// the same migration step at once.
constexpr long long kMigrationLock = 8642;

}  // namespace

// One libpqxx connection with its prepared statements; made again after it broke.
class PostgresStorage::Connection {
public:
    // Only stores the address; the first get() connects.
    explicit Connection(const std::string& address) : address_(address) {}

    // Connects on first use and again after a drop or a closed connection. Prepared statements
    // belong to a database session, so a new connection starts with none and the flag is cleared.
    pqxx::connection& get() {
        if (!c_ || !c_->is_open()) {
            c_ = std::make_unique<pqxx::connection>(address_);
            prepared_ = false;
        }
        return *c_;
    }
    // Prepares the statements once the schema exists.
    void prepare() {
        // Has to come before the flag is tested: get() may reconnect and clear it, and the new
        // session would otherwise be used without its statements.
        auto& c = get();
        if (prepared_) return;
        for (const auto& [name, sql] : kStatements) c.prepare(name, sql);
        prepared_ = true;
    }
    void drop() { c_.reset(); }

private:
    std::string address_;
    std::unique_ptr<pqxx::connection> c_;
    bool prepared_ = false;
};

PostgresStorage::PostgresStorage(std::string address, int connections)
    : address_(std::move(address)) {
    // A count of zero or less still gives one connection, since every operation needs one to
    // borrow. Those not yet borrowed stay unconnected.
    for (int i = 0; i < (connections < 1 ? 1 : connections); ++i) {
        pool_.add(std::make_unique<Connection>(address_));
    }
    try {
        auto lease = pool_.lease();
        // Uses get() and not prepare(), because on an empty database the tables named by the
        // statements do not exist yet.
        auto& c = lease->get();
        // Put together from host, port and database name only, so a user name or password in the
        // address does not end up in the description. The host and port pointers are checked
        // because a std::string cannot be built from null.
        description_ = std::string("postgresql://") + (c.hostname() ? c.hostname() : "") + ":" +
                       (c.port() ? c.port() : "") + "/" + c.dbname();
        // All pending steps share one transaction. PostgreSQL can roll back table creation, so a
        // failing step leaves the database at the version it had.
        pqxx::work w{c};
        // Held until the transaction ends. A second server starting at the same time waits here,
        // then reads the version the first one committed and finds nothing left to run.
        w.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
        w.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        const auto r = w.exec("SELECT max(version) FROM schema_version");
        // max() over an empty table still returns one row, holding null, which counts as version
        // 0.
        const long long version = r[0][0].is_null() ? 0 : r[0][0].as<long long>();
        if (version > static_cast<long long>(kMigrations.size()))
            throw StorageError("the database is at schema version " + std::to_string(version) +
                               ", newer than this server (" + std::to_string(kSchemaVersion) + ")");
        // Version n means the first n steps are done, so index n is the next one. At version 1 the
        // loop runs kMigrations[1] and records version 2; an empty database runs both steps and
        // keeps a row for each.
        for (auto v = static_cast<std::size_t>(version); v < kMigrations.size(); ++v) {
            for (const char* sql : kMigrations[v]) w.exec(sql);
            w.exec_params("INSERT INTO schema_version (version) VALUES ($1)",
                          static_cast<long long>(v + 1));
        }
        w.commit();
    } catch (const StorageError&) {
        // Passed on unchanged, so the version message does not get the "postgresql:" prefix of the
        // handler below.
        throw;
    } catch (const std::exception& e) {
        throw StorageError(std::string("postgresql: ") + e.what());
    }
}

PostgresStorage::~PostgresStorage() = default;

// Runs body with a connection of the pool; every database failure becomes a StorageError,
// and a broken connection is made again by the next call that borrows it.
template <class Body>
auto PostgresStorage::run(Body&& body) {
    // The lease lasts until body has returned, so body must copy what it needs out of the
    // connection. The return type is deduced from body, which is why this definition stands ahead
    // of its callers.
    auto lease = pool_.lease();
    Connection& c = *lease;
    try {
        // Inside the try so that a failed reconnect also reaches the caller as a StorageError.
        c.prepare();
        return body(c.get());
    } catch (const pqxx::broken_connection& e) {
        c.drop();
        throw StorageError(std::string("postgresql: connection lost: ") + e.what());
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& e) {
        throw StorageError(std::string("postgresql: ") + e.what());
    }
}

void PostgresStorage::addRecord(const RecordRow& row) {
    run([&](pqxx::connection& c) {
        pqxx::work w{c};
        const auto& v = row.values;
        // The order is fixed by the add_record statement: the server time, then the twelve values
        // in the order of its columns.
        w.exec_prepared0("add_record", row.serverTime, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                         v[7], v[8], v[9], v[10], v[11]);
        w.commit();
    });
}

// Reads the stored totals, lets check judge them and writes the new ones, all in one transaction
// under the player's lock. Without the lock, two records of one player could both be checked
// against the same old totals, and the later write would hide the earlier one. A returned text is
// the refusal from check; nullopt means the totals were committed.
std::optional<std::string> PostgresStorage::recordTotals(const TotalsUpdate& u,
                                                         const TotalsCheck& check) {
    return run([&](pqxx::connection& c) -> std::optional<std::string> {
        pqxx::work w{c};
        // Released when the transaction ends. The key is a hash, so two players may share one,
        // which only makes them wait for each other.
        w.exec_prepared("lock_player", u.playerId);
        StoredTotals before;
        // Brings zero to two rows in no set order, so each is assigned by its key. A period
        // without a row leaves its field in before as it was initialised.
        for (const auto& row : w.exec_prepared("stored_totals", u.playerId, u.dayKey, u.monthKey))
            (row[0].as<std::string>() == u.dayKey ? before.day : before.month) =
                row[1].as<long long>();
        if (auto refusal = check(before)) return refusal;  // the work rolls back unused
        // A new token is made on every call but kept only for a player's first record. On a
        // conflict the statement sets the token to its present value, an update that changes
        // nothing but makes RETURNING yield the row; with DO NOTHING no row would come back and no
        // totals would be written. reached_at moves only when the total changes, so resending the
        // same total keeps the player's place among ties.
        w.exec_prepared0("put_totals", u.playerId, makeToken(), u.name, u.dayKey, u.dayTotal,
                         u.monthKey, u.monthTotal, static_cast<long long>(u.at));
        w.commit();
        return std::nullopt;
    });
}

std::vector<RankingEntry> PostgresStorage::rankings(const std::string& periodKey, int limit) {
    return run([&](pqxx::connection& c) {
        pqxx::nontransaction w{c};  // one statement: no BEGIN and COMMIT round trips
        std::vector<RankingEntry> out;
        for (const auto& row : w.exec_prepared("rankings", periodKey, limit))
            out.push_back({row[0].as<std::string>(), row[1].as<std::string>(),
                           row[2].as<std::string>(), row[3].as<long long>()});
        return out;
    });
}

// Creates the player or replaces the name; an existing score and achievements are kept.
void PostgresStorage::signIn(const std::string& playerId, const std::string& name) {
    run([&](pqxx::connection& c) {
        pqxx::work w{c};
        w.exec_prepared0("sign_in", playerId, name);
        w.commit();
    });
}

// Keeps the best score. With 12000 stored, 11950 or another 12000 changes nothing, while 12050
// replaces score and time together. An equal score must not refresh the time, or the player would
// fall behind others tied with them. A player who never signed in gets a row with an empty name.
void PostgresStorage::submitIq(const std::string& playerId, long long score, std::int64_t at) {
    run([&](pqxx::connection& c) {
        pqxx::work w{c};
        w.exec_prepared0("submit_iq", playerId, score, static_cast<long long>(at));
        w.commit();
    });
}

void PostgresStorage::unlock(const std::string& playerId, int achievement) {
    run([&](pqxx::connection& c) {
        pqxx::work w{c};
        // Expects 1 to 6, as GamesDesk checks. The statement ORs the bit into the stored mask:
        // achievement 3 is 8, and joined with a stored 2 it gives 10. Repeated or out-of-order
        // unlocks therefore lose nothing.
        w.exec_prepared0("unlock", playerId, 1 << achievement);
        w.commit();
    });
}

std::vector<IqEntry> PostgresStorage::iqLeaderboard(int limit) {
    return run([&](pqxx::connection& c) {
        pqxx::nontransaction w{c};  // one statement: no BEGIN and COMMIT round trips
        std::vector<IqEntry> out;
        for (const auto& row : w.exec_prepared("iq_leaderboard", limit))
            out.push_back({row[0].as<std::string>(), row[1].as<long long>()});
        return out;
    });
}

// Empty for a player without a row. The rank is the number of players ahead plus one: with scores
// of 500, 400 reached at time 10 and 400 reached at time 20, the last has two ahead and ranks 3.
std::optional<IqStanding> PostgresStorage::iqStanding(const std::string& playerId) {
    return run([&](pqxx::connection& c) -> std::optional<IqStanding> {
        pqxx::nontransaction w{c};  // two reads; a score moving between them moves the rank
        const auto r = w.exec_prepared("iq_player", playerId);
        if (r.empty()) return std::nullopt;
        IqStanding s;
        s.name = r[0][0].as<std::string>();
        s.achievements = r[0][3].as<int>();
        // A player who only signed in or unlocked something has a null score and is given no rank.
        // The time needs no null check of its own, because submit_iq writes both columns together.
        if (!r[0][1].is_null()) {
            s.score = r[0][1].as<long long>();
            const auto reachedAt = r[0][2].as<long long>();
            s.rank =
                w.exec_prepared1("iq_rank", s.score, reachedAt, playerId)[0].as<long long>() + 1;
        }
        return s;
    });
}

long long PostgresStorage::recordCount() {
    return run([&](pqxx::connection& c) {
        pqxx::nontransaction w{c};  // one statement: no BEGIN and COMMIT round trips
        return w.exec_prepared1("record_count")[0].as<long long>();
    });
}

int PostgresStorage::schemaVersion() {
    return run([&](pqxx::connection& c) {
        pqxx::nontransaction w{c};  // one statement: no BEGIN and COMMIT round trips
        // Never null here, as the constructor has left at least one version row behind.
        return w.exec_prepared1("schema_version")[0].as<int>();
    });
}

std::string PostgresStorage::describe() const {
    // Built once in the constructor, so it needs no connection and still answers while the
    // database is down.
    return description_;
}

}  // namespace pondrix::server
