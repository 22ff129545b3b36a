#pragma once
// The desktop game services: sign-in names, IQ scores and achievements behind
// /Pondrix/games.php, and the IQ leaderboard page at /leaderboard.

#include "server/FormFields.h"
#include "server/HttpExchange.h"

namespace pondrix::server {

class Storage;
class ServerClock;

/// Players listed on the leaderboard page.
inline constexpr int kLeaderboardEntries = 100;

/// Answers the game services' requests; the storage and clock outlive it.
class GamesDesk {
public:
    /// Works on the given storage and clock.
    GamesDesk(Storage& storage, const ServerClock& clock);

    /// Answers a POST to games.php: sign_in, submit_iq or unlock.
    HttpReply handle(const FormFields& form);
    /// The leaderboard page; query may name the asking player (`player`).
    HttpReply leaderboard(const FormFields& query);

private:
    Storage& storage_;
    const ServerClock& clock_;
};

}  // namespace pondrix::server
