/*
 * Builds the form variables of the three ranking requests and sends them through one shared
 * posting routine. That routine picks the parser for the reply and passes the outcome to either
 * the reply or the failure handler. It also keeps the ids of unanswered requests, so that
 * destruction can cancel them.
 */
#include "competition/RankingClient.h"

#include <memory>

#include "engine/EventLoop.h"

namespace pondrix {

RankingClient::RankingClient(px::HttpClient& http, std::string server)
    : http_(http), server_(std::move(server)) {}

RankingClient::~RankingClient() {
    // The callbacks hold this, so none may run once the object is gone.
    for (px::RequestId id : sent_) http_.cancel(id);
}

px::HttpClient::Pairs RankingClient::dateVariables() {
    return {{"action", "get_date"}};
}

px::HttpClient::Pairs RankingClient::rankingsVariables(Period period, const std::string& playerId,
                                                       const std::string& periodKey) {
    // id_date carries the key of whichever period is asked for, a month's too; date_type says
    // which kind it is.
    return {{"action", "receive_rankings"},
            {"specific_action", "receive_" + std::string(periodName(period))},
            {"date_type", isMonth(period) ? "M" : "D"},
            {"id_date", playerId + "|" + periodKey}};
}

px::HttpClient::Pairs RankingClient::recordVariables(const Totals& totals) {
    return {{"action", "record"},
            {"id_date", totals.playerId + "|" + totals.dayKey},
            {"id_month", totals.playerId + "|" + totals.monthKey},
            {"name", totals.name},
            {"score_date", totals.day},
            {"score_month", totals.month}};
}

void RankingClient::requestDate(ReplyFn onReply, FailFn onFail) {
    post(dateVariables(), false, std::move(onReply), std::move(onFail));
}

void RankingClient::requestRankings(Period period, const std::string& playerId,
                                    const std::string& periodKey, ReplyFn onReply, FailFn onFail) {
    post(rankingsVariables(period, playerId, periodKey), true, std::move(onReply),
         std::move(onFail));
}

void RankingClient::record(const Totals& totals, ReplyFn onReply, FailFn onFail) {
    post(recordVariables(totals), false, std::move(onReply), std::move(onFail));
}

void RankingClient::post(const px::HttpClient::Pairs& variables, bool rankings, ReplyFn onReply,
                         FailFn onFail) {
    // Each request forgets its id once answered, so the list holds only those in flight.
    auto id = std::make_shared<px::RequestId>(0);
    // The callbacks are built before postForm returns the id, so they share a cell that is filled
    // in afterwards; a plain copy would stay 0.
    auto forget = [this, id] { std::erase(sent_, *id); };
    *id = http_.postForm(
        server_.empty() ? std::string() : server_ + kEndpoint, variables,
        [onReply, onFail, rankings, forget](const px::HttpResponse& response) {
            // The id goes before the handler is called, and nothing after the handler touches this
            // object.
            forget();
            // A rankings reply must hold its data part; the plain parser would accept one without
            // it and report an empty ranking.
            const std::optional<RankingReply> reply =
                rankings ? RankingReply::parseRankings(response.body)
                         : RankingReply::parse(response.body);
            if (reply) {
                onReply(*reply);
            } else {
                onFail("the reply cannot be read: \"" + response.body.substr(0, 200) + "\"");
            }
        },
        [onFail, forget](const std::string& reason) {
            forget();
            onFail(reason);
        });
    sent_.push_back(*id);
}

}  // namespace pondrix
