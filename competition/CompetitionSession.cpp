/*
 * Exchanges dates, rankings and scores with the ranking server and keeps the local record in step
 * with the server's date. Without a clock, a ranking request becomes a date request, whose reply
 * sets the clock, rolls the record over and then asks for the current day's ranking. Scores are
 * stored and saved locally before they are sent. The reply callbacks capture this, so the session
 * must still exist when they run.
 */
#include "competition/CompetitionSession.h"

#include "engine/Log.h"
#include "shell/ProgressDocument.h"

namespace pondrix {

CompetitionSession::CompetitionSession(ProgressDocument& progress, RankingClient& client,
                                       CompetitionListener& listener)
    : record_(progress), client_(client), listener_(listener) {}

void CompetitionSession::initialise(const std::string& playerId, const std::string& playerName) {
    record_.createOrUpgrade();
    player_.id = playerId;
    player_.name = playerName;
    assignScores();
    initialised_ = true;
}

// The player entry holds copies of the stored totals, so this has to run after each change to
// them.
void CompetitionSession::assignScores() {
    player_.scoreDate = record_.totalText(Period::CurrentDate);
    player_.scoreMonth = record_.totalText(Period::CurrentMonth);
}

void CompetitionSession::updateDateFromServer(const ServerTime& time) {
    clock_ = time;
    dates_ = PeriodDates::of(time.day);
}

void CompetitionSession::checkXMLDate() {
    // advanceClock() moves only clock_, so after midnight dates_ still names the old day until it
    // is recomputed here.
    if (clock_) dates_ = PeriodDates::of(clock_->day);
}

void CompetitionSession::advanceClock() {
    if (clock_) clock_ = clock_->nextSecond();
}

void CompetitionSession::rollOverAndSave() {
    // Saves only when a period changed; the label and the player entry are refreshed either way.
    if (record_.rollOver(dates_)) listener_.save();
    listener_.gamesCountChanged();
    assignScores();
}

// The clock, the dates and the record stay as they were, so values from an earlier reply remain in
// use.
void CompetitionSession::failed(const char* event) {
    rankingsLoaded_ = false;
    listener_.showListMessage(kConnectionError, true);
    listener_.competitionEvent(event);
}

void CompetitionSession::getDateFromServer() {
    listener_.showListMessage(kLoading, false);
    rankingsLoaded_ = false;
    client_.requestDate(
        [this](const RankingReply& reply) {
            lastReply_ = reply;
            // This comes first because the roll-over reads dates_, and getRankings() would send
            // another date request if clock_ were still empty.
            updateDateFromServer(reply.time);
            rollOverAndSave();
            listener_.restartClock();
            getRankings(Period::CurrentDate);
            listener_.competitionEvent("Get Date Received");
        },
        [this](const std::string& reason) {
            px::logLine("competition: the date request failed: " + reason);
            failed("Get Date Error");
        });
}

void CompetitionSession::getRankings(Period period) {
    rankingsLoaded_ = false;
    listener_.showListMessage(kLoading, false);
    if (!clock_) {
        getDateFromServer();
        return;
    }
    checkXMLDate();
    // Set before the request goes out, because the reply is checked against it. If the month is
    // chosen and then the day, "receive_current_month" no longer matches and is dropped, and
    // rankingsLoaded_ stays false until a matching reply arrives.
    action_ = period;
    listener_.periodChosen(period);
    client_.requestRankings(
        period, player_.id, dates_.key(period),
        [this](const RankingReply& reply) {
            // A reply for a period chosen earlier would show its entries under the prize
            // rules of the period chosen since.
            if (reply.action != "receive_" + std::string(periodName(action_))) {
                px::logLine("competition: ignored the rankings of " + reply.action +
                            " after choosing " + std::string(periodName(action_)));
                return;
            }
            lastReply_ = reply;
            updateDateFromServer(reply.time);
            rollOverAndSave();
            rankingsLoaded_ = true;
            listener_.showRankings(reply.entries, reply.action);
            listener_.competitionEvent("Get Rankings");
        },
        [this](const std::string& reason) {
            px::logLine("competition: the rankings request failed: " + reason);
            failed("Get Rankings Error");
        });
}

void CompetitionSession::updateScores(std::int64_t score) {
    checkXMLDate();
    if (clock_) {
        // Rolling over before adding puts a game finished after midnight into the new day. Without
        // a clock there is no server date to roll to, so the score joins the totals as they stand.
        if (record_.rollOver(dates_)) listener_.gamesCountChanged();
    }
    record_.addScore(score);
    listener_.save();
    assignScores();
    if (!clock_) {
        px::logLine("competition: a score was kept without a server date; it is not sent");
        return;
    }
    // Whole totals are sent, not the single score, so a later request in the same period also
    // carries points whose own request failed.
    const RankingClient::Totals totals{player_.id,
                                       player_.name,
                                       dates_.key(Period::CurrentDate),
                                       dates_.key(Period::CurrentMonth),
                                       record_.totalText(Period::CurrentDate),
                                       record_.totalText(Period::CurrentMonth)};
    client_.record(
        totals,
        [this](const RankingReply& reply) {
            lastReply_ = reply;
            updateDateFromServer(reply.time);
            listener_.competitionEvent("Recorded");
        },
        [this](const std::string& reason) {
            px::logLine("competition: recording the score failed: " + reason);
            listener_.competitionEvent("Recorded Error");
        });
}

std::size_t CompetitionSession::drawGame(std::size_t count, std::mt19937_64& random) {
    if (count == 0) return 0;
    // r from the top 53 bits, so it is exact in a double and below 1.
    const double r = static_cast<double>(random() >> 11) / 9007199254740992.0;
    // With 4 games and r = 0.7 the product is 2.8, which gives index 2.
    const auto index = static_cast<std::size_t>(r * static_cast<double>(count));
    // Keeps the index in range even if a very large count rounds up when converted to double.
    return index < count ? index : count - 1;
}

void CompetitionSession::countGameStarted() {
    // No roll-over happens here, so the game counts for the day the record was last rolled to.
    record_.countGameStarted();
    listener_.save();
    listener_.gamesCountChanged();
}

}  // namespace pondrix
