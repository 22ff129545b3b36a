#pragma once
// The client of the ranking server: the date, rankings and record requests, each a
// form-encoded POST to the competition endpoint, and their replies read into RankingReply.
// A reply that cannot be read is handed on as a failure, like a request that failed.

#include <functional>
#include <string>

#include "competition/CompetitionCalendar.h"
#include "competition/RankingReply.h"
#include "engine/HttpClient.h"

namespace pondrix {

/// Sends the three requests. The HTTP client outlives it; replies of requests still in flight
/// when it goes are dropped.
class RankingClient {
public:
    /// The path of the competition endpoint on the game's server.
    static constexpr const char* kEndpoint = "/Pondrix/competition.php";
    /// Called with a reply that was read.
    using ReplyFn = std::function<void(const RankingReply&)>;
    /// Called when the request failed or its reply could not be read.
    using FailFn = std::function<void(const std::string& reason)>;

    /// Sends through http to server (scheme and host; empty: every request fails at once).
    RankingClient(px::HttpClient& http, std::string server);
    ~RankingClient();
    RankingClient(const RankingClient&) = delete;
    RankingClient& operator=(const RankingClient&) = delete;

    /// What a record request carries.
    struct Totals {
        std::string playerId;  ///< the player id
        std::string name;      ///< the player's display name
        std::string dayKey;    ///< the current day's key
        std::string monthKey;  ///< the current month's key
        std::string day;       ///< the current day's total
        std::string month;     ///< the current month's total
    };

    /// The date request's variables.
    static px::HttpClient::Pairs dateVariables();
    /// The rankings request's variables for period with its key.
    static px::HttpClient::Pairs rankingsVariables(Period period, const std::string& playerId,
                                                   const std::string& periodKey);
    /// The record request's variables.
    static px::HttpClient::Pairs recordVariables(const Totals& totals);

    /// Asks for the server's date.
    void requestDate(ReplyFn onReply, FailFn onFail);
    /// Asks for the ranking of period, named by its key.
    void requestRankings(Period period, const std::string& playerId, const std::string& periodKey,
                         ReplyFn onReply, FailFn onFail);
    /// Sends the player's running totals.
    void record(const Totals& totals, ReplyFn onReply, FailFn onFail);

private:
    void post(const px::HttpClient::Pairs& variables, bool rankings, ReplyFn onReply,
              FailFn onFail);

    px::HttpClient& http_;
    std::string server_;
    std::vector<px::RequestId> sent_;
};

}  // namespace pondrix
