#pragma once
// A local calendar date and time of day, and the period keys that name competition days
// and months ("2016-03-07", "2016-03").

#include <optional>
#include <string>
#include <string_view>

namespace pondrix::server {

/// A date and time of day on the server's local calendar.
struct CalendarTime {
    /// Calendar fields: month 1 to 12, day 1 to 31, hour 0 to 23.
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    /// The day key, year-MM-DD.
    std::string dayKey() const;
    /// The month key, year-MM.
    std::string monthKey() const;
    /// The six numbers of a reply's date field: year-MM-DD-HH-MM-SS.
    std::string replyStamp() const;
    /// The same date one day earlier, across month and year ends (time of day kept).
    CalendarTime dayBefore() const;
};

/// Days in a month of a year (Gregorian).
int daysInMonth(int year, int month);

/// A day key of a real date, parsed; nothing for any other text.
std::optional<CalendarTime> parseDayKey(std::string_view key);
/// A month key of a real month, parsed (day 1); nothing for any other text.
std::optional<CalendarTime> parseMonthKey(std::string_view key);

}  // namespace pondrix::server
