/*
 * Keeps server records, competition totals and game players in one SQLite file, with changes
 * funnelled through a queue. A writing method hands a lambda to write(), which parks a Job in
 * queue_ and sleeps; writerLoop() runs it on writerConnection_ and wakes the caller with the
 * outcome. Reading methods lease a Connection from pool_ and query it on the calling thread. Both
 * kinds go through Connection::query(), which keeps prepared statements for reuse. The constructor
 * must migrate before it starts the writer, and the destructor lets the queue drain.
 */
#include "server/SqliteStorage.h"

#include <sqlite3.h>

#include <unordered_map>
#include <utility>

namespace pondrix::server {

namespace {

// Each step of the schema, by version; a database at version n runs the steps after n.
const std::vector<std::vector<const char*>> kMigrations = {
    // 1: the recording endpoint and the competition.
    {R"(CREATE TABLE server_records (
          id INTEGER PRIMARY KEY, server_time TEXT NOT NULL,
          "level" TEXT NOT NULL, "theme" TEXT NOT NULL, "size" TEXT NOT NULL,
          "word" TEXT NOT NULL, "action" TEXT NOT NULL, "uniqueID" TEXT NOT NULL,
          "iq" TEXT NOT NULL, "hints" TEXT NOT NULL, "version" TEXT NOT NULL,
          "playername" TEXT NOT NULL, "gametimer" TEXT NOT NULL, "crossp" TEXT NOT NULL))",
     R"(CREATE TABLE players (player_id TEXT PRIMARY KEY, token TEXT NOT NULL UNIQUE))",
     R"(CREATE TABLE competition_totals (
          period_key TEXT NOT NULL, player_id TEXT NOT NULL, token TEXT NOT NULL,
          name TEXT NOT NULL, total INTEGER NOT NULL, reached_at INTEGER NOT NULL,
          PRIMARY KEY (period_key, player_id)))",
     R"(CREATE INDEX competition_rank
          ON competition_totals (period_key, total DESC, reached_at, player_id))"},
    // 2: the desktop game services.
    {R"(CREATE TABLE game_players (
          player_id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '',
          iq_score INTEGER, iq_reached_at INTEGER, achievements INTEGER NOT NULL DEFAULT 0))",
     R"(CREATE INDEX game_players_iq ON game_players (iq_score DESC, iq_reached_at, player_id))"},
};

}  // namespace

// One handle with its prepared statements, used by one thread at a time.
class SqliteStorage::Connection {
public:
    Connection(const std::string& path, Sync sync) {
        // NOMUTEX drops SQLite's own lock on the handle, so keeping to one thread at a time is up
        // to the users: the holder of a lease or the writer thread.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails, to carry the error text.
            // It must be closed here, after the text is copied, because the destructor does not
            // run when the constructor throws.
            std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StorageError("cannot open " + path + ": " + reason);
        }
        // A statement that meets another connection's lock retries for up to 5000 ms before its
        // error becomes a StorageError.
        sqlite3_busy_timeout(db_, 5000);
        exec("PRAGMA journal_mode=WAL");
        exec(sync == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        exec("PRAGMA foreign_keys=ON");
    }
    ~Connection() {
        // Statements go first: sqlite3_close refuses a handle that still has unfinalized
        // statements and leaves it open.
        for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string reason = message ? message : sqlite3_errmsg(db_);
            sqlite3_free(message);
            throw StorageError("sqlite: " + reason);
        }
    }

    // A prepared statement of this connection, reset and cleared when the query ends.
    class Query {
    public:
        Query(Connection& c, sqlite3_stmt* stmt) : c_(c), stmt_(stmt) {}
        ~Query() {
            // A statement left in the middle of its rows would hold its read open and refuse new
            // bindings the next time query() lends it out.
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;

        // SQLite counts parameters from 1, so index_ is raised before use and chained binds fill
        // the question marks from left to right. SQLITE_TRANSIENT makes SQLite copy the text, so a
        // temporary such as makeToken() can be bound.
        Query& bind(const std::string& text) {
            check(sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT));
            return *this;
        }
        Query& bind(long long value) {
            check(sqlite3_bind_int64(stmt_, ++index_, value));
            return *this;
        }
        // Runs to the next row; false when there is none.
        bool step() {
            const int rc = sqlite3_step(stmt_);
            if (rc == SQLITE_ROW) return true;
            if (rc == SQLITE_DONE) return false;
            throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(c_.db_));
        }
        std::string text(int column) const {
            // The text is fetched before its byte count because fetching may convert the value and
            // change its size. NULL reads as an empty string; isNull() tells the two apart.
            const auto* p = sqlite3_column_text(stmt_, column);
            return p ? std::string(reinterpret_cast<const char*>(p),
                                   static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                     : std::string();
        }
        long long integer(int column) const { return sqlite3_column_int64(stmt_, column); }
        bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

    private:
        void check(int rc) {
            if (rc != SQLITE_OK) throw StorageError(std::string("sqlite: ") + sqlite3_errstr(rc));
        }
        Connection& c_;
        sqlite3_stmt* stmt_;
        int index_ = 0;
    };

    // Prepares a statement on first use and lends the cached one afterwards. Two live Query
    // objects for the same SQL would share one statement and its bindings, so the first must end
    // before the second is made.
    Query query(const char* sql) {
        auto it = cache_.find(sql);
        if (it == cache_.end()) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
                SQLITE_OK)
                throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db_));
            it = cache_.emplace(sql, stmt).first;
        }
        return Query(*this, it->second);
    }

    // Rolls back whatever transaction is open, ignoring that none may be.
    void rollbackQuietly() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

    // Runs body inside BEGIN IMMEDIATE ... COMMIT; body returning false rolls back.
    template <class Body>
    void transaction(Body&& body) {
        // IMMEDIATE takes the write lock at the start, so nothing that body reads can be changed
        // by another writer before body acts on it.
        exec("BEGIN IMMEDIATE");
        bool commit = false;
        try {
            commit = body();
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        if (!commit) {
            exec("ROLLBACK");
            return;
        }
        // A failed COMMIT can leave the transaction open, and the next BEGIN on this handle would
        // then fail, hence the rollback before rethrowing.
        try {
            exec("COMMIT");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    sqlite3* db_ = nullptr;
    // Keyed by the pointer, not by the characters, so query() needs string literals: a temporary
    // buffer could land on an old address and be given the wrong statement.
    std::unordered_map<const char*, sqlite3_stmt*> cache_;
};

// The connections open path_, which is declared and so initialised first; path itself has been
// moved from. A count below 1 still gives one pooled reader.
SqliteStorage::SqliteStorage(std::string path, int connections, Sync sync)
    : path_(std::move(path)), writerConnection_(std::make_unique<Connection>(path_, sync)) {
    migrate(*writerConnection_);
    for (int i = 0; i < (connections < 1 ? 1 : connections); ++i)
        pool_.add(std::make_unique<Connection>(path_, sync));
    // Started last, since migrate() and the loop use the same connection.
    writer_ = std::thread([this] { writerLoop(); });
}

SqliteStorage::~SqliteStorage() {
    {
        // Changing stopping_ under the lock keeps the writer from testing its condition, missing
        // the change and sleeping through the notification.
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    writer_.join();
}

// The queue holds a pointer into this stack frame, so the call must not return before done is set;
// the same wait lets body capture the caller's arguments by reference. Body runs on the writer
// thread inside an open transaction: calling write() from it would wait forever, and a BEGIN in it
// would fail.
void SqliteStorage::write(std::function<void(Connection&)> body) {
    Job job{std::move(body), nullptr, false};
    std::unique_lock lock(queueMutex_);
    queue_.push_back(&job);
    queued_.notify_one();
    committed_.wait(lock, [&] { return job.done; });
    if (job.failure) std::rethrow_exception(job.failure);
}

void SqliteStorage::writerLoop() {
    constexpr std::size_t kMaxBatch = 512;
    Connection& c = *writerConnection_;
    for (;;) {
        std::vector<Job*> batch;
        {
            std::unique_lock lock(queueMutex_);
            queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and every write is answered
            // Takes what is waiting without lingering for more: of 600 queued jobs this round
            // takes 512 and leaves 88 for the next. The lock is released before the SQL runs, so
            // new writes can queue meanwhile.
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(queue_.front());
                queue_.pop_front();
            }
        }
        std::exception_ptr batchFailure;
        try {
            c.exec("BEGIN IMMEDIATE");
            for (Job* job : batch) {
                c.exec("SAVEPOINT one_write");
                try {
                    job->write(c);
                    c.exec("RELEASE one_write");
                } catch (...) {
                    job->failure = std::current_exception();
                    // ROLLBACK TO undoes the job's changes but keeps the savepoint, so RELEASE
                    // must still remove it. If either fails, the outer handler fails the whole
                    // batch.
                    c.exec("ROLLBACK TO one_write");
                    c.exec("RELEASE one_write");
                }
            }
            c.exec("COMMIT");
        } catch (...) {
            batchFailure = std::current_exception();
            c.rollbackQuietly();
        }
        {
            std::lock_guard lock(queueMutex_);
            for (Job* job : batch) {
                // Jobs that had succeeded get the batch's failure, as their changes are gone too;
                // a job that failed by itself keeps its own reason.
                if (batchFailure && !job->failure) job->failure = batchFailure;
                job->done = true;
            }
        }
        // The callers share one condition variable, so all are woken and each tests its own done.
        // The Jobs may already be destroyed by now and must not be touched.
        committed_.notify_all();
    }
}

void SqliteStorage::migrate(Connection& c) {
    c.transaction([&] {
        c.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        long long version = 0;
        {
            auto q = c.query("SELECT max(version) FROM schema_version");
            // max() over an empty table still gives one row, holding NULL, so a new database
            // counts as version 0.
            if (q.step() && !q.isNull(0)) version = q.integer(0);
        }
        if (version > static_cast<long long>(kMigrations.size()))
            throw StorageError("the database is at schema version " + std::to_string(version) +
                               ", newer than this server (" + std::to_string(kSchemaVersion) + ")");
        // The version is also the index of the first step to run: at version 1 the loop starts
        // with kMigrations[1] and then records 2. New steps therefore go at the end, with
        // kSchemaVersion raised to match. A failing step rolls back the whole upgrade.
        for (auto v = static_cast<std::size_t>(version); v < kMigrations.size(); ++v) {
            for (const char* sql : kMigrations[v]) c.exec(sql);
            c.query("INSERT INTO schema_version (version) VALUES (?)")
                .bind(static_cast<long long>(v + 1))
                .step();
        }
        return true;
    });
}

void SqliteStorage::addRecord(const RecordRow& row) {
    write([&](Connection& c) {
        auto q = c.query(
            R"(INSERT INTO server_records (server_time, "level", "theme", "size", "word", "action",
                 "uniqueID", "iq", "hints", "version", "playername", "gametimer", "crossp")
               VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");
        // The time fills the first of thirteen placeholders and the twelve values follow, so the
        // column list must keep the order of kRecordVariables.
        q.bind(row.serverTime);
        for (const auto& v : row.values) q.bind(v);
        q.step();
    });
}

std::optional<std::string> SqliteStorage::recordTotals(const TotalsUpdate& u,
                                                       const TotalsCheck& check) {
    std::optional<std::string> refusal;
    write([&](Connection& c) {
        auto stored = [&](const std::string& key) -> std::optional<long long> {
            auto q = c.query(
                "SELECT total FROM competition_totals WHERE period_key = ? AND player_id = ?");
            q.bind(key).bind(u.playerId);
            if (q.step()) return q.integer(0);
            return std::nullopt;
        };
        // Reading, checking and storing happen in one job on the writer thread, so no other write
        // comes between them. The totals include those of earlier jobs in the same batch, even
        // before their commit.
        StoredTotals before{stored(u.dayKey), stored(u.monthKey)};
        refusal = check(before);
        // A refusal returns normally, having changed nothing, so it is not treated as a failed
        // write.
        if (refusal) return;
        // A player keeps the first token: on a conflict the new one is dropped, which is why the
        // token is read back below. Only a player_id conflict is ignored; a token already held by
        // another player breaks UNIQUE and fails the write.
        c.query(
             "INSERT INTO players (player_id, token) VALUES (?, ?) "
             "ON CONFLICT (player_id) DO NOTHING")
            .bind(u.playerId)
            .bind(makeToken())
            .step();
        std::string token;
        {
            auto q = c.query("SELECT token FROM players WHERE player_id = ?");
            q.bind(u.playerId);
            if (!q.step()) throw StorageError("sqlite: the player's token vanished");
            token = q.text(0);
        }
        for (const auto& [key, total] :
             {std::pair(u.dayKey, u.dayTotal), std::pair(u.monthKey, u.monthTotal)}) {
            // The time moves only with the total: 300 reached at 1000 keeps 1000 when 300 arrives
            // again at 2000, while 350 sets 2000. The right-hand sides see the old row, so setting
            // total in the same statement does not disturb the comparison.
            c.query(R"(INSERT INTO competition_totals
                          (period_key, player_id, token, name, total, reached_at)
                        VALUES (?, ?, ?, ?, ?, ?)
                        ON CONFLICT (period_key, player_id) DO UPDATE SET
                          name = excluded.name,
                          reached_at = CASE WHEN excluded.total <> competition_totals.total
                                       THEN excluded.reached_at
                                       ELSE competition_totals.reached_at END,
                          total = excluded.total)")
                .bind(key)
                .bind(u.playerId)
                .bind(token)
                .bind(u.name)
                .bind(total)
                .bind(static_cast<long long>(u.at))
                .step();
        }
    });
    return refusal;
}

std::vector<RankingEntry> SqliteStorage::rankings(const std::string& periodKey, int limit) {
    auto c = pool_.lease();
    // Declared after the lease, so the statement is reset before the connection goes back to the
    // pool.
    auto q = c->query(
        "SELECT player_id, token, name, total FROM competition_totals WHERE period_key = ? "
        "ORDER BY total DESC, reached_at, player_id LIMIT ?");
    q.bind(periodKey).bind(static_cast<long long>(limit));
    std::vector<RankingEntry> out;
    while (q.step()) out.push_back({q.text(0), q.text(1), q.text(2), q.integer(3)});
    return out;
}

void SqliteStorage::signIn(const std::string& playerId, const std::string& name) {
    write([&](Connection& c) {
        c.query(
             "INSERT INTO game_players (player_id, name) VALUES (?, ?) "
             "ON CONFLICT (player_id) DO UPDATE SET name = excluded.name")
            .bind(playerId)
            .bind(name)
            .step();
    });
}

void SqliteStorage::submitIq(const std::string& playerId, long long score, std::int64_t at) {
    write([&](Connection& c) {
        // An equal or lower score changes nothing, time included: with 12000 stored, 11500 is
        // ignored and 12500 replaces both columns. A player who never signed in gets a row with an
        // empty name.
        c.query(R"(INSERT INTO game_players (player_id, iq_score, iq_reached_at) VALUES (?, ?, ?)
                ON CONFLICT (player_id) DO UPDATE SET
                  iq_reached_at = excluded.iq_reached_at, iq_score = excluded.iq_score
                WHERE game_players.iq_score IS NULL OR excluded.iq_score > game_players.iq_score)")
            .bind(playerId)
            .bind(score)
            .bind(static_cast<long long>(at))
            .step();
    });
}

void SqliteStorage::unlock(const std::string& playerId, int achievement) {
    write([&](Connection& c) {
        // Each achievement is one bit, so repeating an unlock has no effect: achievement 3 is 1 <<
        // 3 = 8, and a stored 2 becomes 2 | 8 = 10.
        c.query(
             "INSERT INTO game_players (player_id, achievements) VALUES (?, ?) "
             "ON CONFLICT (player_id) DO UPDATE SET "
             "achievements = game_players.achievements | excluded.achievements")
            .bind(playerId)
            .bind(1LL << achievement)
            .step();
    });
}

std::vector<IqEntry> SqliteStorage::iqLeaderboard(int limit) {
    auto c = pool_.lease();
    auto q = c->query(
        "SELECT name, iq_score FROM game_players WHERE iq_score IS NOT NULL "
        "ORDER BY iq_score DESC, iq_reached_at, player_id LIMIT ?");
    q.bind(static_cast<long long>(limit));
    std::vector<IqEntry> out;
    while (q.step()) out.push_back({q.text(0), q.integer(1)});
    return out;
}

std::optional<IqStanding> SqliteStorage::iqStanding(const std::string& playerId) {
    auto c = pool_.lease();
    IqStanding s;
    bool hasScore = false;
    long long reachedAt = 0;
    {
        auto q = c->query(
            "SELECT name, iq_score, iq_reached_at, achievements FROM game_players "
            "WHERE player_id = ?");
        q.bind(playerId);
        if (!q.step()) return std::nullopt;
        s.name = q.text(0);
        // SQLite reads a NULL integer as 0, so hasScore is what separates no score from a score of
        // 0. Without one, rank stays 0.
        hasScore = !q.isNull(1);
        s.score = q.integer(1);
        reachedAt = q.integer(2);
        s.achievements = static_cast<int>(q.integer(3));
    }
    if (hasScore) {
        // Counts the players ahead, with the same tie-breaks as iqLeaderboard(), so the two must
        // change together. For 13000, 12000 reached at 5 and 12000 reached at 9, the last has two
        // ahead and ranks 3. Rows without a score compare as NULL and are not counted.
        auto q = c->query(
            "SELECT count(*) FROM game_players WHERE iq_score > ? OR (iq_score = ? AND "
            "(iq_reached_at < ? OR (iq_reached_at = ? AND player_id < ?)))");
        q.bind(s.score).bind(s.score).bind(reachedAt).bind(reachedAt).bind(playerId);
        q.step();
        s.rank = q.integer(0) + 1;
    }
    return s;
}

long long SqliteStorage::recordCount() {
    auto c = pool_.lease();
    auto q = c->query("SELECT count(*) FROM server_records");
    // An aggregate without GROUP BY gives exactly one row, so the result of step() needs no test.
    q.step();
    return q.integer(0);
}

int SqliteStorage::schemaVersion() {
    auto c = pool_.lease();
    auto q = c->query("SELECT max(version) FROM schema_version");
    q.step();
    return static_cast<int>(q.integer(0));
}

std::string SqliteStorage::describe() const {
    return "sqlite:" + path_;
}

}  // namespace pondrix::server
