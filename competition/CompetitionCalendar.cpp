/*
 * Does the competition's date arithmetic on plain calendar values, with no shared state. A server
 * reply becomes a ServerTime, nextSecond() moves it on, and PeriodDates::of() derives the four
 * period dates from its day, from which the keys are made. daysInMonth() holds the leap year rule
 * for parsing, stepping back and ticking forward alike.
 */
#include "competition/CompetitionCalendar.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace pondrix {
namespace {

// The text of a number with a "0" in front below 10.
std::string twoDigits(int value) {
    // Pads but never cuts: 7 gives "07" and 100 gives "100". Sixteen characters hold the longest
    // int with its sign.
    char out[16];
    std::snprintf(out, sizeof out, "%02d", value);
    return out;
}

}  // namespace

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    // 2000 and 2016 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

CalendarDay dayBefore(CalendarDay day) {
    if (day.day > 1) return {day.year, day.month, day.day - 1};
    // The length is that of the month stepped into: 2016-03-01 gives 2016-02-29.
    if (day.month > 1) return {day.year, day.month - 1, daysInMonth(day.year, day.month - 1)};
    return {day.year - 1, 12, 31};
}

CalendarDay monthBefore(CalendarDay day) {
    // The day is dropped rather than carried over, so 2016-03-31 gives 2016-02-01 and never a day
    // that February lacks.
    if (day.month > 1) return {day.year, day.month - 1, 1};
    return {day.year - 1, 12, 1};
}

std::string dayKey(CalendarDay day) {
    return monthKey(day) + "-" + twoDigits(day.day);
}

std::string monthKey(CalendarDay day) {
    return std::to_string(day.year) + "-" + twoDigits(day.month);
}

std::optional<ServerTime> ServerTime::parse(std::string_view text) {
    std::vector<long> numbers;
    std::size_t start = 0;
    while (numbers.size() < 6) {
        const std::size_t dash = text.find('-', start);
        const std::string_view part = text.substr(
            start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
        long value = 0;
        // from_chars skips no spaces and stops at the first character that is not a digit, so the
        // end check turns away "7a" and " 7". A number too large for long sets error, and two
        // dashes in a row leave an empty part.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            return std::nullopt;
        }
        numbers.push_back(value);
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    if (numbers.size() < 6) return std::nullopt;
    // Years the calendar keys can name in four digits; the other parts in their ranges.
    if (numbers[0] < 1 || numbers[0] > 9999 || numbers[1] < 1 || numbers[1] > 12) {
        return std::nullopt;
    }
    // The order of the checks matters: the range test above makes the casts exact and the month
    // valid, and only then can the day be held against that month's length.
    const int year = static_cast<int>(numbers[0]), month = static_cast<int>(numbers[1]);
    if (numbers[2] < 1 || numbers[2] > daysInMonth(year, month) || numbers[3] < 0 ||
        numbers[3] > 23 || numbers[4] < 0 || numbers[4] > 59 || numbers[5] < 0 || numbers[5] > 59) {
        return std::nullopt;
    }
    return ServerTime{{year, month, static_cast<int>(numbers[2])},
                      static_cast<int>(numbers[3]),
                      static_cast<int>(numbers[4]),
                      static_cast<int>(numbers[5])};
}

ServerTime ServerTime::nextSecond() const {
    ServerTime next = *this;
    // Each unit that overflows is reset before the next one is raised, and the first that does not
    // overflow ends the chain. 2015-12-31 23:59:59 runs through every step to 2016-01-01 00:00:00.
    if (++next.second < 60) return next;
    next.second = 0;
    if (++next.minute < 60) return next;
    next.minute = 0;
    if (++next.hour < 24) return next;
    next.hour = 0;
    if (++next.day.day <= daysInMonth(next.day.year, next.day.month)) return next;
    next.day.day = 1;
    if (++next.day.month <= 12) return next;
    next.day.month = 1;
    ++next.day.year;
    return next;
}

std::string ServerTime::clockText() const {
    return twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second);
}

std::string_view periodName(Period period) {
    switch (period) {
        case Period::PreviousMonth:
            return "previous_month";
        case Period::PreviousDate:
            return "previous_date";
        case Period::CurrentMonth:
            return "current_month";
        case Period::CurrentDate:
            return "current_date";
    }
    return "";
}

std::optional<Period> periodNamed(std::string_view name) {
    // Searching through periodName() keeps the names in one place. A period missing from kPeriods
    // would not be found.
    for (Period period : kPeriods) {
        if (periodName(period) == name) return period;
    }
    return std::nullopt;
}

bool isMonth(Period period) {
    return period == Period::PreviousMonth || period == Period::CurrentMonth;
}

PeriodDates PeriodDates::of(CalendarDay today) {
    // For 2016-03-01 this gives the months 2016-03-01 and 2016-02-01 and the days 2016-03-01 and
    // 2016-02-29.
    const CalendarDay month{today.year, today.month, 1};
    return {month, monthBefore(month), today, dayBefore(today)};
}

CalendarDay PeriodDates::date(Period period) const {
    switch (period) {
        case Period::PreviousMonth:
            return previousMonth;
        case Period::PreviousDate:
            return previousDate;
        case Period::CurrentMonth:
            return currentMonth;
        case Period::CurrentDate:
            return currentDate;
    }
    return currentDate;
}

std::string PeriodDates::key(Period period) const {
    return isMonth(period) ? monthKey(date(period)) : dayKey(date(period));
}

std::string PeriodDates::monthBeforePreviousKey() const {
    // For a day in March 2016 previousMonth is February, so the key is "2016-01".
    return monthKey(monthBefore(previousMonth));
}

std::string PeriodDates::dayBeforePreviousKey() const {
    return dayKey(dayBefore(previousDate));
}

std::string formatTime(long seconds) {
    if (seconds < 0) seconds = 0;
    // Minutes are not wrapped into hours: 125 reads 02:05 and 6000 reads 100:00.
    return twoDigits(static_cast<int>(seconds / 60)) + ":" +
           twoDigits(static_cast<int>(seconds % 60));
}

}  // namespace pondrix
