#pragma once
// The competition record: the `competition` element of the progress document's `data`, with
// the player's totals of the four competition periods, the keys of the periods they belong
// to, the prize flags and the count of games started today. Stored form:
//
//   <competition>
//     <previous_month value="2017-01" awarded="false" awarded2="false">1200</previous_month>
//     <current_month value="2017-02" awarded="false" awarded2="false">0</current_month>
//     <previous_date value="2017-01-31" awarded="false" awarded2="false">400</previous_date>
//     <current_date value="2017-02-01" awarded="false" awarded2="false">0</current_date>
//     <games_played_today>0</games_played_today>
//   </competition>
//
// Totals and the game count are counts read by the stored-number rule; flags are "true" or
// "false" by the progress document's flag rule; keys are taken exactly as stored. A fresh
// record holds the keys "0000-00-00", which name no period, so the first roll-over resets it.

#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "competition/CompetitionCalendar.h"

namespace pondrix {

class ProgressDocument;

/// Reads and changes the competition record in place. The progress document outlives it.
class CompetitionRecord {
public:
    /// The key of a record that has never been rolled over.
    static constexpr const char* kNoPeriod = "0000-00-00";

    /// Works on the record of progress.
    explicit CompetitionRecord(ProgressDocument& progress);

    /// Creates the record when `data` has none (starting an `update` with `data` when the
    /// document is empty), or gives an older record without `awarded2` that flag, "false", on
    /// its four period children. Saves nothing.
    void createOrUpgrade();

    /// The player's total of a period.
    std::int64_t total(Period period) const;
    /// The stored text of a period's total, as the player entry and the records show it.
    std::string totalText(Period period) const;
    /// The key of the period the child holds.
    std::string key(Period period) const;
    /// Whether the previous month's or day's rank prize has been claimed.
    bool awarded(Period period) const;
    /// Whether today's daily-target hint has been claimed (read only on the current day).
    bool awarded2(Period period) const;
    /// Marks a prize claimed: `awarded` for the previous periods, `awarded2` for the current day.
    void markClaimed(Period period);
    /// Games started in the current day.
    std::int64_t gamesPlayedToday() const;
    /// Counts one more game started today.
    void countGameStarted();

    /// Moves the totals on to the periods of dates (the month and day roll-over); true when
    /// anything changed. Running it again with the same dates changes nothing.
    bool rollOver(const PeriodDates& dates);
    /// Adds a game's score to both current totals.
    void addScore(std::int64_t score);
    /// The four totals joined by ";" in the order previous month, current month, previous day,
    /// current day, as the completion record carries them.
    std::string totalsText() const;

private:
    pugi::xml_node node() const;
    pugi::xml_node child(Period period) const;
    // One step of the roll-over for the month pair or the day pair.
    bool rollPair(Period previous, Period current, const std::string& previousKey,
                  const std::string& currentKey, const std::string& keyBeforePrevious);

    ProgressDocument& progress_;
};

}  // namespace pondrix
