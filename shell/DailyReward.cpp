#include "shell/DailyReward.h"

#include <charconv>
#include <ctime>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "services/LocalNotifications.h"
#include "shell/GoogleAnalytics.h"
#include "shell/GameContext.h"
#include "shell/Notification.h"
#include "shell/ServerRecord.h"

namespace pondrix {

namespace {

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(sep, start);
        out.push_back(text.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

long readCount(const std::string& text) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        px::logLine("daily hint: hints \"" + text + "\" is not a number; counting from 0");
        return 0;
    }
    return value;
}

}  // namespace

DailyReward::DailyReward(GameContext& game) : game_(game) {}

std::string DailyReward::dateKey(std::int64_t epochMs) {
    // Floor division, so moments before the epoch still land on their own second.
    std::int64_t seconds = epochMs / 1000;
    if (epochMs % 1000 < 0) --seconds;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm utc{}, local{};
    gmtime_r(&t, &utc);
    localtime_r(&t, &local);
    return std::to_string(utc.tm_year + 1900) + "-" + std::to_string(local.tm_mon) + "-" +
           std::to_string(local.tm_mday);
}

bool DailyReward::giveDailyReward(std::int64_t serverDateMs) {
    const std::int64_t now = game_.loop().wallClockMs();
    const std::int64_t skew = now > serverDateMs ? now - serverDateMs : serverDateMs - now;
    if (skew >= kMaxSkewHours * 3600 * 1000) {
        px::logLine("daily hint: the local clock is 72 hours or more from the server's date");
        return false;
    }
    const std::string today = dateKey(now);
    std::vector<std::string> days;
    for (std::string& day : split(game_.progress().field("daily_reward"), '|')) {
        if (day == today) return false;
        if (!day.empty()) days.push_back(std::move(day));  // an empty list holds no day
    }
    days.push_back(today);
    if (days.size() > kDaysKept) days.erase(days.begin(), days.end() - kDaysKept);
    std::string joined;
    for (const std::string& day : days) joined += (joined.empty() ? "" : "|") + day;
    game_.progress().setField("daily_reward", joined);

    game_.progress().setField("hints", std::to_string(readCount(game_.progress().field("hints")) + 1));
    game_.notification().animateIn("Daily hint received!", 1);
    game_.recordOnServer(RecordFields{.action = "HINT_D_1"});
    game_.saveXML();
    game_.analytics().event("Hints received", "Daily");
    // The next reminder moves to one interval after this grant.
    std::optional<pugi::xml_node> config;
    if (const pugi::xml_document* settings = game_.serverXML())
        config = settings->document_element().child("local_notifications");
    game_.localNotifications().init(config);
    return true;
}

}  // namespace pondrix
