#include "server/GamesDesk.h"

#include "server/LeaderboardPage.h"
#include "server/PlayerId.h"
#include "server/ServerClock.h"
#include "server/Storage.h"

namespace pondrix::server {

namespace {

constexpr std::size_t kMaxNameBytes = 64;

// A whole decimal number from low to high, digits only.
std::optional<long long> number(const std::string* text, long long low, long long high) {
    if (!text || text->empty() || text->size() > 12) return std::nullopt;
    long long v = 0;
    for (char c : *text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v < low || v > high) return std::nullopt;
    return v;
}

}  // namespace

GamesDesk::GamesDesk(Storage& storage, const ServerClock& clock)
    : storage_(storage), clock_(clock) {}

HttpReply GamesDesk::handle(const FormFields& form) {
    const std::string* action = form.find("action");
    const std::string* playerId = form.find("player_id");
    if (!action) return HttpReply::error(400, "no action");
    if (!playerId || !isPlayerId(*playerId)) return HttpReply::error(400, "no usable player_id");
    if (*action == "sign_in") {
        const std::string* name = form.find("name");
        if (!name || name->empty() || name->size() > kMaxNameBytes)
            return HttpReply::error(400, "no usable name");
        storage_.signIn(*playerId, *name);
    } else if (*action == "submit_iq") {
        // The leaderboard score: the IQ times 100, truncated.
        const auto iq = number(form.find("iq"), 0, 100'000'000);
        if (!iq) return HttpReply::error(400, "no usable iq");
        storage_.submitIq(*playerId, *iq, clock_.micros());
    } else if (*action == "unlock") {
        const auto achievement = number(form.find("achievement"), 1, 6);
        if (!achievement) return HttpReply::error(400, "achievement wants 1 to 6");
        storage_.unlock(*playerId, static_cast<int>(*achievement));
    } else {
        return HttpReply::error(400, "unknown action");
    }
    return HttpReply::text("action=" + *action + "|date=" + clock_.now().replyStamp());
}

HttpReply GamesDesk::leaderboard(const FormFields& query) {
    std::optional<IqStanding> own;
    const std::string* player = query.find("player");
    if (player) {
        if (!isPlayerId(*player)) return HttpReply::error(400, "not a player id");
        own = storage_.iqStanding(*player);
    }
    HttpReply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body =
        renderLeaderboardPage(storage_.iqLeaderboard(kLeaderboardEntries), player != nullptr, own);
    reply.headers.emplace_back("Cache-Control", "no-store");
    return reply;
}

}  // namespace pondrix::server
