#pragma once
// The competition's calendar: the ranking server's date and time, the keys that name a
// competition day or month, and the four period dates derived from one server day. Every date
// here is the server's calendar value as it is; nothing is converted between time zones and
// nothing is taken from the device's clock.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pondrix {

/// A day of the proleptic Gregorian calendar: month 1 to 12, day 1 to the month's length.
struct CalendarDay {
    int year = 0;   ///< the year, as the server sends it
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to the days of the month
    bool operator==(const CalendarDay&) const = default;
};

/// The days in a month of a year, leap years included.
int daysInMonth(int year, int month);
/// The day before, across month and year ends.
CalendarDay dayBefore(CalendarDay day);
/// The first day of the month one calendar month earlier (December before January).
CalendarDay monthBefore(CalendarDay day);

/// The key of a day, "2016-03-07" (`convertDateObjectToString` with "date").
std::string dayKey(CalendarDay day);
/// The key of the month of a day, "2016-03" (`convertDateObjectToString` with "month").
std::string monthKey(CalendarDay day);

/// The ranking server's date and time of day, to the second.
struct ServerTime {
    CalendarDay day;  ///< the server's day
    int hour = 0;     ///< 0 to 23
    int minute = 0;   ///< 0 to 59
    int second = 0;   ///< 0 to 59
    bool operator==(const ServerTime&) const = default;

    /// The date field of a server reply: six whole decimal numbers joined by "-" (year,
    /// month, day, hour, minute, second; leading zeros allowed). Nothing when there are fewer
    /// than six numbers, a part is not a plain number or a value lies outside its range.
    static std::optional<ServerTime> parse(std::string_view text);
    /// One second later, across minutes, hours, days, months and years.
    ServerTime nextSecond() const;
    /// Hours, minutes and seconds as HH:MM:SS (`formatHours`).
    std::string clockText() const;
};

/// The competition periods, in the order of the lobby's buttons.
enum class Period { PreviousMonth, PreviousDate, CurrentMonth, CurrentDate };
/// The four periods, in button order.
inline constexpr std::array<Period, 4> kPeriods = {Period::PreviousMonth, Period::PreviousDate,
                                                   Period::CurrentMonth, Period::CurrentDate};
/// The period's name, which is also the record's element name ("previous_month", ...).
std::string_view periodName(Period period);
/// The period named so, or nothing.
std::optional<Period> periodNamed(std::string_view name);
/// Whether the period is one of the two months.
bool isMonth(Period period);

/// The four period dates of one server day.
struct PeriodDates {
    CalendarDay currentMonth;   ///< the first day of the server's month
    CalendarDay previousMonth;  ///< the first day of the month before it
    CalendarDay currentDate;    ///< the server's day
    CalendarDay previousDate;   ///< the day before it

    /// The dates of the day today.
    static PeriodDates of(CalendarDay today);
    /// The date of a period.
    CalendarDay date(Period period) const;
    /// The key of a period: a month key for the months, a day key for the days.
    std::string key(Period period) const;
    /// The key of the month before the previous month, which marks a gap of exactly one month.
    std::string monthBeforePreviousKey() const;
    /// The key of the day before the previous day, which marks a gap of exactly one day.
    std::string dayBeforePreviousKey() const;
};

/// Seconds as MM:SS (`formatTime`); 300 reads 05:00, 65 reads 01:05, below 0 reads 00:00.
std::string formatTime(long seconds);

}  // namespace pondrix
