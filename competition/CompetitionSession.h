#pragma once
// What the competition lobby keeps and does beneath its drawn parts: the competition record,
// the server clock and the period dates, the player entry, the requests to the ranking server
// with the roll-over their replies cause, the recording of a finished game's score and the
// draw of the next game. The lobby shows what the session reports through its listener.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "competition/CompetitionCalendar.h"
#include "competition/CompetitionRecord.h"
#include "competition/RankingClient.h"
#include "competition/RankingReply.h"

namespace pondrix {

/// What the session tells the lobby, and the game's services it uses.
class CompetitionListener {
public:
    virtual ~CompetitionListener() = default;
    /// The ranking list shows only the message text; withEntrance plays the list's entrance.
    virtual void showListMessage(const std::string& text, bool withEntrance) = 0;
    /// A ranking arrived for the period chosen last; replyAction is the reply's action.
    virtual void showRankings(const std::vector<RankingEntry>& entries,
                              const std::string& replyAction) = 0;
    /// The period whose ranking was asked for last, for the buttons' looks.
    virtual void periodChosen(Period period) = 0;
    /// The count of today's games may have changed (the play button's label).
    virtual void gamesCountChanged() = 0;
    /// A date reply arrived: the clock's one-second timer starts afresh.
    virtual void restartClock() = 0;
    /// An analytics event of the competition.
    virtual void competitionEvent(const std::string& action) = 0;
    /// Saves the progress document.
    virtual void save() = 0;
};

/// The player as the rankings know them.
struct PlayerEntry {
    std::string id;          ///< the player id
    std::string name;        ///< the display name, taken once
    std::string scoreDate;   ///< the current day's total, as stored
    std::string scoreMonth;  ///< the current month's total, as stored
};

/// The lobby's competition state. The progress document, the client and the listener outlive it.
class CompetitionSession {
public:
    static constexpr const char* kLoading = "Loading scores...";
    static constexpr const char* kNoRankings = "No rankings yet!";
    static constexpr const char* kConnectionError = "Error connecting to the server!";

    CompetitionSession(ProgressDocument& progress, RankingClient& client,
                       CompetitionListener& listener);

    /// The first initialisation: creates or upgrades the record and makes the player entry.
    void initialise(const std::string& playerId, const std::string& playerName);
    /// Whether initialise() has run.
    bool initialised() const { return initialised_; }

    /// Asks the server for its date (`getDateFromServer`).
    void getDateFromServer();
    /// Asks for a period's ranking, or for the date first when the clock has no value yet.
    void getRankings(Period period);
    /// Records a finished game's score locally and on the server (`updateScores`).
    void updateScores(std::int64_t score);
    /// Sets the period dates from the server clock (`checkXMLDate`); nothing without a clock.
    void checkXMLDate();
    /// One second of the server clock (the lobby's timer); nothing without a clock.
    void advanceClock();

    /// Draws a game's index among count games: the whole part of r times count, r uniform in
    /// [0, 1) from random. 0 when count is 0.
    static std::size_t drawGame(std::size_t count, std::mt19937_64& random);
    /// Counts one more game started today and saves.
    void countGameStarted();

    /// The competition record.
    CompetitionRecord& record() { return record_; }
    const CompetitionRecord& record() const { return record_; }
    /// The player entry.
    const PlayerEntry& player() const { return player_; }
    /// The server clock; nothing before the first reply of the run.
    const std::optional<ServerTime>& clock() const { return clock_; }
    /// The period dates last set.
    const PeriodDates& dates() const { return dates_; }
    /// The period chosen last.
    Period action() const { return action_; }
    /// Whether a ranking list is shown, so that a game may start.
    bool rankingsLoaded() const { return rankingsLoaded_; }
    /// The last reply read (`serverObject`).
    const std::optional<RankingReply>& lastReply() const { return lastReply_; }

private:
    void updateDateFromServer(const ServerTime& time);
    void rollOverAndSave();
    void assignScores();
    void failed(const char* event);

    CompetitionRecord record_;
    RankingClient& client_;
    CompetitionListener& listener_;
    bool initialised_ = false;
    PlayerEntry player_;
    std::optional<ServerTime> clock_;
    PeriodDates dates_;
    Period action_ = Period::CurrentDate;
    bool rankingsLoaded_ = false;
    std::optional<RankingReply> lastReply_;
};

}  // namespace pondrix
