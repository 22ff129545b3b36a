/*
 * Posts the game's records as forms and starts the daily hint from the outcome of the opening one.
 * send builds the form, posts it and notes the request in inFlight_ with a flag for the opening
 * record. When a reply or failure arrives, finished looks the request up there and, for the
 * opening record, passes a time to giveDailyReward. lookUpSisterApp has to run before send if
 * crossp is to tell what was found, since variables only reads the remembered result.
 */
#include "shell/ServerRecord.h"

#include <charconv>
#include <ctime>
#include <memory>

#include "engine/Log.h"
#include "shell/GGS.h"
#include "shell/GameContext.h"

namespace pondrix {

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;

// A whole decimal number made of digits only.
std::optional<int> digits(std::string_view s) {
    // Nine digits at most keep the value below 999,999,999 or equal to it, which fits an int.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops quietly at the first character it cannot use and accepts a minus sign, so
    // "12a" and "-5" have to be refused here.
    if (ec != std::errc() || end != s.data() + s.size() || s.front() == '-' || s.front() == '+')
        return std::nullopt;
    return value;
}

std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    const auto first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

ServerRecord::ServerRecord(GameContext& game) : game_(game) {}

ServerRecord::~ServerRecord() {
    // The callbacks hold this, so none may run once the record sender is gone.
    for (const auto& [id, opening] : inFlight_) game_.http().cancel(id);
}

void ServerRecord::lookUpSisterApp() {
    if (crosspLookedUp_) return;
    crosspLookedUp_ = true;
    crossp_ = game_.runtime().documents().exists(std::string(kSisterAppFile));
}

px::HttpClient::Pairs ServerRecord::variables(const RecordFields& record) const {
    auto orUndefined = [](const std::optional<std::string>& v) { return v ? *v : "undefined"; };
    const std::optional<std::string>& playerName = game_.ggs().playerName();
    return {
        {"level", orUndefined(record.level)},
        {"theme", orUndefined(record.theme)},
        {"size", orUndefined(record.size)},
        {"word", orUndefined(record.word)},
        {"action", orUndefined(record.action)},
        {"uniqueID", game_.progress().identifier()},
        {"iq", game_.progress().iqText()},
        {"hints", std::to_string(game_.progress().hints())},
        {"version", GameContext::kVersion},
        {"playername", playerName.value_or("null")},
        {"gametimer", std::to_string(game_.gameTimerSeconds())},
        {"crossp", crossp_ ? "true" : "false"},
    };
}

void ServerRecord::send(std::optional<RecordFields> record) {
    if (game_.testMode()) return;
    const bool opening = !record;
    if (opening) {
        if (openingSent_) {
            px::logLine("server record: the opening record was already sent in this run");
            return;
        }
        // Set before posting, so an opening record that fails is not tried again in this run.
        openingSent_ = true;
    }
    std::string url = game_.options().server;
    if (url.empty() && opening)
        px::logLine("server record: no game server is set (--server); records stay local");
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += kEndpoint;
    // The id is known only once postForm returns, which is always before a callback runs.
    auto id = std::make_shared<px::RequestId>(0);
    *id = game_.http().postForm(
        url, variables(record.value_or(RecordFields{})),
        [this, id](const px::HttpResponse& reply) { finished(*id, &reply.body, nullptr); },
        [this, id](const std::string& reason) { finished(*id, nullptr, &reason); });
    inFlight_[*id] = opening;
}

// Exactly one of body and failure is set, depending on which callback ran. An id that is not in
// inFlight_ is ignored, so a request is acted on once at most.
void ServerRecord::finished(px::RequestId id, const std::string* body, const std::string* failure) {
    auto it = inFlight_.find(id);
    if (it == inFlight_.end()) return;
    const bool opening = it->second;
    inFlight_.erase(it);
    // Replies to ordinary records, and their failures, change nothing: they are never sent again.
    if (!opening) return;
    if (failure) {
        px::logLine("server record: opening record failed (" + *failure +
                    "); the daily hint follows the local clock");
        game_.giveDailyReward(game_.loop().wallClockMs());
        return;
    }
    if (auto date = serverDate(*body)) {
        game_.giveDailyReward(*date);
    } else {
        px::logLine("server record: no date in the reply to the opening record; no daily hint");
    }
}

// Works by position: in "date=2024-02-05" the text after "=" has dashes at 4 and 7, giving "2024",
// "02" and "05". The day takes everything after the second dash, so a time of day or a third dash
// behind it makes digits fail and the whole date is refused.
std::optional<std::int64_t> ServerRecord::serverDate(std::string_view reply) {
    const auto eq = reply.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view date = trim(reply.substr(eq + 1));
    const auto d1 = date.find('-');
    const auto d2 = d1 == std::string_view::npos ? d1 : date.find('-', d1 + 1);
    if (d2 == std::string_view::npos) return std::nullopt;
    auto year = digits(date.substr(0, d1));
    auto month = digits(date.substr(d1 + 1, d2 - d1 - 1));
    auto day = digits(date.substr(d2 + 1));
    // Years past 9999 are no server's answer, and far ones would overflow the milliseconds.
    if (!year || !month || !day || *year < kFirstYear || *year > kLastYear || *month < 1 ||
        *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = *year - 1900;
    tm.tm_mon = *month - 1;
    tm.tm_mday = *day;
    tm.tm_isdst = -1;  // local midnight, whatever the season
    const std::time_t t = std::mktime(&tm);
    // mktime would move 31 April to 1 May: a day the month does not have is no date.
    if (t == static_cast<std::time_t>(-1) || tm.tm_mday != *day || tm.tm_mon != *month - 1)
        return std::nullopt;
    // Widened to 64 bits before multiplying, so the product fits even where time_t is narrower.
    return static_cast<std::int64_t>(t) * 1000;
}

}  // namespace pondrix
