/*
 * Maps form fields to storage calls and builds the replies. handle() checks the action, the player
 * id and then the action's own field before it touches storage, so a refused request leaves no
 * trace. leaderboard() reads the top list, adds one player's standing when the query names one,
 * and passes both to the page renderer. No state is kept between requests, and storage exceptions
 * pass through to the caller.
 */
#include "server/GamesDesk.h"

#include "server/LeaderboardPage.h"
#include "server/PlayerId.h"
#include "server/ServerClock.h"
#include "server/Storage.h"

namespace pondrix::server {

namespace {

// Counts bytes, not characters: a UTF-8 name of two-byte letters reaches the limit after 32 of
// them.
constexpr std::size_t kMaxNameBytes = 64;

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
        const auto iq = digitsValue(form.find("iq"), 100'000'000);
        if (!iq) return HttpReply::error(400, "no usable iq");
        storage_.submitIq(*playerId, *iq, clock_.micros());
    } else if (*action == "unlock") {
        const auto achievement = digitsValue(form.find("achievement"), 6);
        if (!achievement || *achievement < 1)
            return HttpReply::error(400, "achievement wants 1 to 6");
        storage_.unlock(*playerId, static_cast<int>(*achievement));
    } else {
        return HttpReply::error(400, "unknown action");
    }
    return HttpReply::text("action=" + *action + "|date=" + clock_.now().replyStamp());
}

HttpReply GamesDesk::leaderboard(const FormFields& query) {
    // Stays empty both when nobody asked and when storage has no such player, so the renderer also
    // needs to be told whether a player was named.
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
