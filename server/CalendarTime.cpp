/*
 * Formats calendar fields as period keys and parses such keys back, accepting only real dates. The
 * day parser builds on the month parser, and both the day parser and the step to the previous day
 * take month lengths from one function.
 */
#include "server/CalendarTime.h"

#include <cstdio>

namespace pondrix::server {

namespace {

// A fixed count of decimal digits, nothing else.
std::optional<int> fixedDigits(std::string_view s, std::size_t count) {
    if (s.size() != count) return std::nullopt;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

std::string CalendarTime::dayKey() const {
    return std::to_string(year) + "-" + twoDigits(month) + "-" + twoDigits(day);
}

std::string CalendarTime::monthKey() const {
    return std::to_string(year) + "-" + twoDigits(month);
}

std::string CalendarTime::replyStamp() const {
    return dayKey() + "-" + twoDigits(hour) + "-" + twoDigits(minute) + "-" + twoDigits(second);
}

CalendarTime CalendarTime::dayBefore() const {
    // Works on a copy. 2016-03-01 drops to day 0, moves to month 2 and takes its length, giving
    // 2016-02-29; 2016-01-01 becomes 2015-12-31.
    CalendarTime t = *this;
    if (--t.day >= 1) return t;
    if (--t.month < 1) {
        t.month = 12;
        --t.year;
    }
    t.day = daysInMonth(t.year, t.month);
    return t;
}

// The month must be 1 to 12, as it indexes the table unchecked. 2000 is a leap year, 1900 is not.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && leap) return 29;
    return kDays[month - 1];
}

std::optional<CalendarTime> parseMonthKey(std::string_view key) {
    if (key.size() != 7 || key[4] != '-') return std::nullopt;
    auto year = fixedDigits(key.substr(0, 4), 4);
    auto month = fixedDigits(key.substr(5, 2), 2);
    if (!year || !month || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
    CalendarTime t;
    t.year = *year;
    t.month = *month;
    return t;
}

std::optional<CalendarTime> parseDayKey(std::string_view key) {
    if (key.size() != 10 || key[7] != '-') return std::nullopt;
    auto t = parseMonthKey(key.substr(0, 7));
    auto day = fixedDigits(key.substr(8, 2), 2);
    // The month result is tested first, so the length lookup runs only with a valid month.
    if (!t || !day || *day < 1 || *day > daysInMonth(t->year, t->month)) return std::nullopt;
    t->day = *day;
    return t;
}

}  // namespace pondrix::server
