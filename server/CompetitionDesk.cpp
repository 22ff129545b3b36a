/*
 * Answers the competition requests: the date, a period's rankings, and the recording of a player's
 * totals. One clock reading per request is passed down, so the checks and the date in the reply
 * agree. Rankings are read through a cache keyed by period, and a record that reaches the storage
 * drops the two periods it touches from that cache. Malformed requests get an error reply, while a
 * well-formed record that breaks the rules is logged and answered like an accepted one.
 */
#include "server/CompetitionDesk.h"

#include <charconv>

#include "server/PlayerId.h"
#include "server/ServedSettings.h"
#include "server/ServerClock.h"
#include "server/ServerLog.h"
#include "server/SettingsHolder.h"
#include "server/Storage.h"

namespace pondrix::server {

namespace {

// Counted in bytes, so a name with multi-byte UTF-8 characters may hold fewer than 64 of them.
constexpr std::size_t kMaxNameBytes = 64;
// Twelve nines, matching the twelve digits that digitsValue accepts at most.
constexpr long long kMaxTotal = 999'999'999'999;

// "player id|key": the id and the key, when the id is in the game's format.
std::optional<std::pair<std::string, std::string>> idAndKey(const std::string* text) {
    if (!text) return std::nullopt;
    // Splits at the first bar; a further bar stays in the key, which then fails the key parsers.
    const auto bar = text->find('|');
    if (bar == std::string::npos) return std::nullopt;
    std::string id = text->substr(0, bar), key = text->substr(bar + 1);
    if (!isPlayerId(id)) return std::nullopt;
    return std::pair(std::move(id), std::move(key));
}

// A display name that cannot break the entry separators ":&&:" and ":&&&:" of a reply.
bool cleanName(const std::string* name) {
    return name && !name->empty() && name->size() <= kMaxNameBytes &&
           name->find(":&") == std::string::npos && name->find('|') == std::string::npos;
}

HttpReply replyOf(const std::string& action, const CalendarTime& now) {
    return HttpReply::text("action=" + action + "|date=" + now.replyStamp());
}

}  // namespace

CompetitionDesk::CompetitionDesk(Storage& storage, const ServerClock& clock,
                                 const SettingsHolder& settings)
    : storage_(storage),
      clock_(clock),
      settings_(settings),
      rankings_(std::chrono::milliseconds(kRankingsTimeToLiveMs)) {}

HttpReply CompetitionDesk::handle(const FormFields& form) {
    const std::string* action = form.find("action");
    const CalendarTime now = clock_.now();
    if (!action) return HttpReply::error(400, "no action");
    if (*action == "get_date") return replyOf("get_date", now);
    if (*action == "receive_rankings") return rankings(form, now);
    if (*action == "record") return record(form, now);
    return HttpReply::error(400, "unknown action");
}

HttpReply CompetitionDesk::rankings(const FormFields& form, const CalendarTime& now) {
    const std::string* specific = form.find("specific_action");
    const std::string* dateType = form.find("date_type");
    const auto idKey = idAndKey(form.find("id_date"));
    if (!specific || !dateType || !idKey)
        return HttpReply::error(400, "incomplete rankings request");
    // Previous and current are treated alike: the key sent by the client decides the period, and
    // this name only tells month from day and is echoed in the reply.
    const bool month =
        *specific == "receive_previous_month" || *specific == "receive_current_month";
    const bool day = *specific == "receive_previous_date" || *specific == "receive_current_date";
    if (!month && !day) return HttpReply::error(400, "unknown specific_action");
    if (*dateType != (month ? "M" : "D")) return HttpReply::error(400, "date_type does not match");
    const auto& [playerId, key] = *idKey;
    if (month ? !parseMonthKey(key) : !parseDayKey(key))
        return HttpReply::error(400, "not a period key");
    std::string body = "action=" + *specific + "|date=" + now.replyStamp() + "|data=";
    // Day keys have 10 characters and month keys 7, so both kinds share one cache without
    // clashing.
    const auto entries =
        rankings_.get(key, [&, k = key] { return storage_.rankings(k, kRankingEntries); });
    for (const auto& e : *entries) {
        // The asking player's own row carries the id that was sent in, so the game can find it;
        // other rows carry the token. An entry reads "token:&&:Ann:&&:1200:&&&:", with the closing
        // separator after the last one too.
        body += e.playerId == playerId ? e.playerId : e.token;
        body += ":&&:" + e.name + ":&&:" + std::to_string(e.total) + ":&&&:";
    }
    return HttpReply::text(std::move(body));
}

HttpReply CompetitionDesk::record(const FormFields& form, const CalendarTime& now) {
    const auto day = idAndKey(form.find("id_date"));
    const auto month = idAndKey(form.find("id_month"));
    const std::string* name = form.find("name");
    const auto dayTotal = digitsValue(form.find("score_date"), kMaxTotal);
    const auto monthTotal = digitsValue(form.find("score_month"), kMaxTotal);
    if (!day || !month || !dayTotal || !monthTotal)
        return HttpReply::error(400, "incomplete or malformed record");
    // Both keys arrive with a player id, and the totals are stored under just one, so the two must
    // match.
    if (day->first != month->first) return HttpReply::error(400, "two different players");
    if (!cleanName(name)) return HttpReply::error(400, "not a usable name");
    if (!parseDayKey(day->second) || !parseMonthKey(month->second))
        return HttpReply::error(400, "not a period key");
    TotalsUpdate update{day->first, *name,       day->second,    month->second,
                        *dayTotal,  *monthTotal, clock_.micros()};
    // Fetched once and used for both checks below.
    const auto settings = settings_.current();
    // The rules that need nothing stored are checked before the player's entries are locked.
    auto refused = refusal(update, now, *settings, StoredTotals{});
    if (!refused) {
        // Readers load the two periods afresh, even when the write failed in doubt.
        struct Invalidate {
            RankingsCache& cache;
            const TotalsUpdate& u;
            // Runs when the block ends, after the write has returned or thrown. Dropping the
            // entries before the write would let a reader cache the old totals again.
            ~Invalidate() {
                cache.invalidate(u.dayKey);
                cache.invalidate(u.monthKey);
            }
        } invalidate{rankings_, update};
        // The full rules run again, now against the stored totals, and a reason returned here
        // becomes the refusal.
        refused = storage_.recordTotals(update, [&](const StoredTotals& stored) {
            return refusal(update, now, *settings, stored);
        });
    }
    if (refused) logLine("competition: record of " + update.playerId + " refused: " + *refused);
    return replyOf("record", now);
}

std::optional<std::string> CompetitionDesk::refusal(const TotalsUpdate& u,
                                                    const CalendarTime& today,
                                                    const ServedSettings& settings,
                                                    const StoredTotals& stored) {
    const auto dayKey = parseDayKey(u.dayKey);
    if (!dayKey) return "day key " + u.dayKey + " is no date";
    // On 2016-03-01 the keys 2016-03-01 and 2016-02-29 pass, and the latter must then come with
    // month key 2016-02.
    if (u.dayKey != today.dayKey() && u.dayKey != today.dayBefore().dayKey())
        return "day key " + u.dayKey + " is neither today nor yesterday";
    if (u.monthKey != dayKey->monthKey())
        return "month key " + u.monthKey + " is not the month of " + u.dayKey;
    const long long ceiling = settings.dailyPointsCeiling();
    if (u.dayTotal > ceiling)
        return "day total " + std::to_string(u.dayTotal) + " is more than one day allows (" +
               std::to_string(ceiling) + ")";
    if (u.monthTotal < u.dayTotal) return "month total is below the day total";
    // The month may hold the daily ceiling once per day so far: with a ceiling of 5000 and day key
    // 2016-03-07, up to 35000.
    if (u.monthTotal > ceiling * dayKey->day)
        return "month total " + std::to_string(u.monthTotal) + " is more than " +
               std::to_string(dayKey->day) + " days allow";
    // Totals may not fall, but equal ones pass, so sending the same record twice is not refused.
    // Without a stored value the rule is skipped.
    if (stored.day && u.dayTotal < *stored.day)
        return "day total falls from " + std::to_string(*stored.day);
    if (stored.month && u.monthTotal < *stored.month)
        return "month total falls from " + std::to_string(*stored.month);
    return std::nullopt;
}

}  // namespace pondrix::server
