/*
 * Keeps the totals, period keys and prize flags directly in the XML tree with no copies in
 * members, so a read sees the latest write. createOrUpgrade() has to come first, since the
 * changing methods do nothing while the element is absent. A roll-over moves totals between
 * periods as raw text, while adding to them goes through StoredNumber. Nothing here saves; that is
 * left to the caller.
 */
#include "competition/CompetitionRecord.h"

#include <algorithm>
#include <cctype>

#include "shell/ProgressDocument.h"
#include "shell/StoredNumber.h"

namespace pondrix {
namespace {

constexpr const char* kGamesPlayed = "games_played_today";
// The period children in the order the record stores them (and the completion record lists them).
constexpr Period kStoredOrder[] = {Period::PreviousMonth, Period::CurrentMonth,
                                   Period::PreviousDate, Period::CurrentDate};

// A prize flag: "true" in any case, white space around ignored; anything else is not claimed.
bool flagSet(const pugi::xml_attribute& attribute) {
    const std::string_view text = StoredNumber::trimmed(attribute.value());
    // The length is checked first because std::equal takes its range from text alone and would
    // read past the literal on a longer one. " TRUE " counts as set; "1" and a missing attribute
    // do not.
    return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Appends only when the attribute is missing, so repeated calls never leave two of the same name.
// On a null node pugixml ignores both steps.
void setAttribute(pugi::xml_node node, const char* name, const char* value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(value);
}

// Sets `awarded`, placed before `awarded2` when it is new, as the record is written.
void setAwarded(pugi::xml_node node, const char* value) {
    pugi::xml_attribute attribute = node.attribute("awarded");
    if (!attribute) {
        const pugi::xml_attribute second = node.attribute("awarded2");
        attribute = second ? node.insert_attribute_before("awarded", second)
                           : node.append_attribute("awarded");
    }
    attribute.set_value(value);
}

void setText(pugi::xml_node node, const std::string& text) {
    node.text().set(text.c_str());
}

}  // namespace

CompetitionRecord::CompetitionRecord(ProgressDocument& progress) : progress_(progress) {}

// Looked up afresh on each call. pugixml returns a null node for an absent element, which tests
// false and reads as empty text, so the getters need no check of their own.
pugi::xml_node CompetitionRecord::node() const {
    return progress_.data().child("competition");
}

pugi::xml_node CompetitionRecord::child(Period period) const {
    return node().child(std::string(periodName(period)).c_str());
}

void CompetitionRecord::createOrUpgrade() {
    pugi::xml_document& doc = progress_.document();
    if (!doc.child("update")) doc.append_child("update");
    if (!progress_.data()) progress_.root().append_child("data");
    pugi::xml_node record = node();
    if (!record) {
        record = progress_.data().append_child("competition");
        for (Period period : kStoredOrder) {
            pugi::xml_node element = record.append_child(std::string(periodName(period)).c_str());
            element.append_attribute("value").set_value(kNoPeriod);
            // Only the previous periods are created with `awarded`; the roll-over adds it to
            // the current ones.
            if (period == Period::PreviousMonth || period == Period::PreviousDate) {
                element.append_attribute("awarded").set_value("false");
            }
            element.append_attribute("awarded2").set_value("false");
            setText(element, "0");
        }
        setText(record.append_child(kGamesPlayed), "0");
        return;
    }
    // previous_month alone decides whether the upgrade runs. When it lacks `awarded2`, the loop
    // sets the flag to "false" even where a child already has it, and a child that was missing is
    // appended without a key or total.
    if (!child(Period::PreviousMonth).attribute("awarded2")) {
        for (Period period : kPeriods) {
            pugi::xml_node element = child(period);
            if (!element) element = record.append_child(std::string(periodName(period)).c_str());
            setAttribute(element, "awarded2", "false");
        }
    }
}

std::int64_t CompetitionRecord::total(Period period) const {
    return StoredNumber::count(child(period).text().get(),
                               "competition: " + std::string(periodName(period)));
}

std::string CompetitionRecord::totalText(Period period) const {
    return child(period).text().get();
}

std::string CompetitionRecord::key(Period period) const {
    return child(period).attribute("value").value();
}

bool CompetitionRecord::awarded(Period period) const {
    return flagSet(child(period).attribute("awarded"));
}

bool CompetitionRecord::awarded2(Period period) const {
    return flagSet(child(period).attribute("awarded2"));
}

void CompetitionRecord::markClaimed(Period period) {
    if (!node()) return;
    // The current day's prize has its own flag, because `awarded` is cleared on both children at a
    // roll-over while `awarded2` can move on with the day's total.
    if (period == Period::CurrentDate) {
        setAttribute(child(period), "awarded2", "true");
    } else {
        setAwarded(child(period), "true");
    }
}

std::int64_t CompetitionRecord::gamesPlayedToday() const {
    return StoredNumber::count(node().child(kGamesPlayed).text().get(), "competition: games");
}

void CompetitionRecord::countGameStarted() {
    if (!node()) return;
    pugi::xml_node games = node().child(kGamesPlayed);
    // Without this element setText would write to a null node and the game would go uncounted.
    if (!games) games = node().append_child(kGamesPlayed);
    setText(games, StoredNumber::countText(StoredNumber::addCounts(gamesPlayedToday(), 1)));
}

// Shifts one pair by comparing stored keys. With 2017-01-31 stored as the previous day and
// 2017-02-02 as today, previousKey is 2017-02-01 and keyBeforePrevious is 2017-01-31, so one day
// has passed and the current total moves over. If today were 2017-02-05, keyBeforePrevious would
// be 2017-02-03, and the previous total becomes 0 instead. A fresh record's "0000-00-00" also
// takes that second path.
bool CompetitionRecord::rollPair(Period previous, Period current, const std::string& previousKey,
                                 const std::string& currentKey,
                                 const std::string& keyBeforePrevious) {
    pugi::xml_node before = child(previous);
    pugi::xml_node now = child(current);
    // The previous key doubles as the mark of a finished step: once it equals previousKey, a
    // second run with the same dates stops here and cannot clear the totals again.
    if (!before || !now || key(previous) == previousKey) return false;
    if (key(previous) == keyBeforePrevious) {
        // Exactly one period has passed: the period that was current is now the previous one.
        setText(before, totalText(current));
        setAttribute(before, "awarded2", flagSet(now.attribute("awarded2")) ? "true" : "false");
    } else {
        setText(before, "0");
        setAttribute(before, "awarded2", "false");
    }
    // The keys change only now, since the comparisons above need the old ones. The current child
    // is likewise cleared last, after its total and flag have been copied.
    setAttribute(before, "value", previousKey.c_str());
    setAttribute(now, "value", currentKey.c_str());
    setAwarded(before, "false");
    setText(now, "0");
    setAwarded(now, "false");
    setAttribute(now, "awarded2", "false");
    return true;
}

bool CompetitionRecord::rollOver(const PeriodDates& dates) {
    if (!node()) return false;
    // Both steps run before their results are combined. Joined directly with ||, a changed month
    // would skip the day step, as on the first day of a month.
    const bool month =
        rollPair(Period::PreviousMonth, Period::CurrentMonth, dates.key(Period::PreviousMonth),
                 dates.key(Period::CurrentMonth), dates.monthBeforePreviousKey());
    const bool day =
        rollPair(Period::PreviousDate, Period::CurrentDate, dates.key(Period::PreviousDate),
                 dates.key(Period::CurrentDate), dates.dayBeforePreviousKey());
    // The game count belongs to the current day, so it follows the day step and not the month
    // step.
    if (day) {
        pugi::xml_node games = node().child(kGamesPlayed);
        setText(games ? games : node().append_child(kGamesPlayed), "0");
    }
    return month || day;
}

// The score goes to whichever periods the record holds now, so a due roll-over must come first.
// With 1200 for the month and 400 for the day, a score of 150 gives 1350 and 550.
void CompetitionRecord::addScore(std::int64_t score) {
    if (!node()) return;
    for (Period period : {Period::CurrentMonth, Period::CurrentDate}) {
        setText(child(period),
                StoredNumber::countText(StoredNumber::addCounts(total(period), score)));
    }
}

// The record shown in the header gives "1200;0;400;0".
std::string CompetitionRecord::totalsText() const {
    std::string out;
    for (Period period : kStoredOrder) {
        if (!out.empty()) out += ";";
        out += totalText(period);
    }
    return out;
}

}  // namespace pondrix
