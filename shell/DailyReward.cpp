/*
 * Decides whether the day's free hint is due and carries the grant through the rest of the game.
 * The server's date serves only to judge the local clock; the day itself is keyed from the local
 * clock by dateKey. The keys kept in the progress document are what stop a second grant on the
 * same day, so the new key is stored before the hint is added.
 */
#include "shell/DailyReward.h"

#include <ctime>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "services/LocalNotifications.h"
#include "shell/GameContext.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Notification.h"
#include "shell/ServerRecord.h"

namespace pondrix {

namespace {}  // namespace

DailyReward::DailyReward(GameContext& game) : game_(game) {}

std::string DailyReward::dateKey(std::int64_t epochMs) {
    // Floor division, so moments before the epoch still land on their own second.
    std::int64_t seconds = epochMs / 1000;
    // Division truncates toward zero: -1 ms gives 0 with remainder -1, so it is lowered to second
    // -1.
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
    // The limit is 259,200,000 ms in either direction, and a difference of exactly that much is
    // already refused.
    if (skew >= kMaxSkewHours * 3600 * 1000) {
        px::logLine("daily hint: the local clock is 72 hours or more from the server's date");
        return false;
    }
    const std::string today = dateKey(now);
    std::vector<std::string> days = game_.progress().dailyRewardDays();
    for (const std::string& day : days)
        if (day == today) return false;
    days.push_back(today);
    // New keys go last, so the front holds the oldest: with six keys the first is dropped and five
    // stay.
    if (days.size() > kDaysKept) days.erase(days.begin(), days.end() - kDaysKept);
    game_.progress().setDailyRewardDays(days);

    game_.progress().addHints(1);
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
