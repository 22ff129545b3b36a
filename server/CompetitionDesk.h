#pragma once
// The ranking server behind /Pondrix/competition.php: the date, a period's rankings and a
// player's record, in the game's own reply format. The server is authoritative: rankings
// show other players only by an opaque token, and records that no honest game could send
// are refused.

#include <optional>
#include <string>

#include "server/FormFields.h"
#include "server/HttpExchange.h"
#include "server/RankingsCache.h"

namespace pondrix::server {

class Storage;
class ServerClock;
class SettingsHolder;
struct CalendarTime;
struct ServedSettings;
struct StoredTotals;
struct TotalsUpdate;

/// The ranking entries listed per period.
inline constexpr int kRankingEntries = 100;
/// How long a ranking is kept for readers when no record through this server changed it.
inline constexpr int kRankingsTimeToLiveMs = 1000;

/// Answers competition requests; the storage, clock and settings outlive it.
class CompetitionDesk {
public:
    /// Works on the given storage, clock and settings.
    CompetitionDesk(Storage& storage, const ServerClock& clock, const SettingsHolder& settings);

    /// Answers one request's variables.
    HttpReply handle(const FormFields& form);

    /// Why a record must be refused given the server's day and what is stored; nothing when
    /// it is sound.
    static std::optional<std::string> refusal(const TotalsUpdate& update, const CalendarTime& today,
                                              const ServedSettings& settings,
                                              const StoredTotals& stored);

private:
    HttpReply rankings(const FormFields& form, const CalendarTime& now);
    HttpReply record(const FormFields& form, const CalendarTime& now);

    Storage& storage_;
    const ServerClock& clock_;
    const SettingsHolder& settings_;
    RankingsCache rankings_;
};

}  // namespace pondrix::server
