#pragma once
// Where the server keeps what players send: the records of the recording endpoint, the
// competition totals per day and month, and the desktop game services' IQ scores and
// achievements. One small interface with an engine per database; every engine runs the same
// versioned schema, upgraded at start, and every statement it sends is parameterised.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix::server {

/// A failure of the database (gone, full, locked for too long); the request fails with 503.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The twelve variables of a server record, in the order of their columns.
inline constexpr std::array<std::string_view, 12> kRecordVariables = {
    "level", "theme", "size",    "word",       "action",    "uniqueID",
    "iq",    "hints", "version", "playername", "gametimer", "crossp"};

/// One server record as stored: its variables and the server's local time on arrival.
struct RecordRow {
    /// The values of kRecordVariables, in that order.
    std::array<std::string, 12> values;
    /// The server's local time, year-MM-DD-HH-MM-SS.
    std::string serverTime;
};

/// A record's new totals for one player, day and month.
struct TotalsUpdate {
    /// Who, under which name, for which day and month keys.
    std::string playerId, name, dayKey, monthKey;
    /// The player's running totals for the day and the month.
    long long dayTotal = 0, monthTotal = 0;
    /// When the totals arrived (ServerClock::micros), for ordering equal totals.
    std::int64_t at = 0;
};

/// The totals stored before a record: none for a period the player has no entry in yet.
struct StoredTotals {
    /// The day and month totals already stored under the update's keys.
    std::optional<long long> day, month;
};

/// Decides on a record given what is stored: a reason to refuse it, or nothing to accept.
using TotalsCheck = std::function<std::optional<std::string>(const StoredTotals&)>;

/// One line of a period's ranking.
struct RankingEntry {
    /// The player's real id, the opaque token shown to everyone else, the display name.
    std::string playerId, token, name;
    /// The player's total for the period.
    long long total = 0;
};

/// One line of the IQ leaderboard.
struct IqEntry {
    /// The display name and the submitted score (IQ x 100).
    std::string name;
    long long score = 0;
};

/// A player's own place on the IQ leaderboard.
struct IqStanding {
    /// The display name, 1-based rank (0 without a score), score, achievements as bits 1 to 6.
    std::string name;
    long long rank = 0, score = 0;
    int achievements = 0;
};

/// The storage every endpoint writes to and reads from; safe to call from many threads.
class Storage {
public:
    virtual ~Storage() = default;

    /// Stores one server record; it is on disk (or committed) when this returns.
    virtual void addRecord(const RecordRow& row) = 0;
    /// Makes the update's totals the player's totals under its keys when check accepts what
    /// is stored, all in one transaction; returns check's reason when it refused.
    virtual std::optional<std::string> recordTotals(const TotalsUpdate& update,
                                                    const TotalsCheck& check) = 0;
    /// A period's entries, best total first, equal totals by who reached them first.
    virtual std::vector<RankingEntry> rankings(const std::string& periodKey, int limit) = 0;

    /// Remembers the game-services display name of a player.
    virtual void signIn(const std::string& playerId, const std::string& name) = 0;
    /// Raises a player's IQ score to score when it is higher than the stored one.
    virtual void submitIq(const std::string& playerId, long long score, std::int64_t at) = 0;
    /// Unlocks an achievement (1 to 6) for a player.
    virtual void unlock(const std::string& playerId, int achievement) = 0;
    /// The best IQ scores, best first, equal scores by who reached them first.
    virtual std::vector<IqEntry> iqLeaderboard(int limit) = 0;
    /// A player's own standing; nothing for a player the services never saw.
    virtual std::optional<IqStanding> iqStanding(const std::string& playerId) = 0;

    /// How many server records are stored.
    virtual long long recordCount() = 0;
    /// The schema version the database is at.
    virtual int schemaVersion() = 0;
    /// The engine and where it keeps its data, for the start-up line (no password).
    virtual std::string describe() const = 0;
};

/// The schema version this build migrates every database to.
inline constexpr int kSchemaVersion = 2;

/// How an engine is opened.
struct StorageOptions {
    /// Pooled connections (each request borrows one for its statements).
    int connections = 8;
    /// SQLite only: sync the log to the disk at every commit (synchronous=FULL) rather than
    /// at checkpoints (NORMAL, which a killed process cannot harm but a power cut can).
    bool sqliteFullSync = true;
};

/// Opens "sqlite:PATH" or a "postgresql://..." address and migrates its schema; throws
/// StorageError when the address is not understood or the database cannot be opened.
std::unique_ptr<Storage> openStorage(const std::string& address, const StorageOptions& options);

/// A fresh opaque token for a player's ranking entries: a letter and eleven letters or
/// digits, so it can never equal a player id (which begins with a digit).
std::string makeToken();

}  // namespace pondrix::server
