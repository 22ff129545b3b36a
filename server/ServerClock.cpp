/*
 * Keeps one offset from the system clock, zero unless a start time was given, and adds it to each
 * reading. Calendar time goes through localtime_r and a small cache per thread, while micros uses
 * the shifted clock directly. The constructor sets the offset and the readers are const, so they
 * take no lock.
 */
#include "server/ServerClock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace pondrix::server {

ServerClock::ServerClock() = default;

ServerClock::ServerClock(const CalendarTime& start) {
    std::tm tm{};
    // The C library counts years from 1900 and months from 0: 2024-03-05 becomes 124, 2 and 5.
    tm.tm_year = start.year - 1900;
    tm.tm_mon = start.month - 1;
    tm.tm_mday = start.day;
    tm.tm_hour = start.hour;
    tm.tm_min = start.minute;
    tm.tm_sec = start.second;
    tm.tm_isdst = -1;  // whatever the season says in TZ
    const auto startPoint = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    offset_ = startPoint - std::chrono::system_clock::now();
}

CalendarTime ServerClock::now() const {
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + offset_);
    // The C library converts under one lock for the whole process: each thread converts a
    // given second once.
    thread_local std::time_t lastSecond = -1;
    thread_local std::chrono::system_clock::duration lastOffset{};
    thread_local CalendarTime last;
    if (t == lastSecond && offset_ == lastOffset) return last;
    std::tm tm{};
    localtime_r(&t, &tm);
    CalendarTime c;
    c.year = tm.tm_year + 1900;
    c.month = tm.tm_mon + 1;
    c.day = tm.tm_mday;
    c.hour = tm.tm_hour;
    c.minute = tm.tm_min;
    c.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second reads as the one before
    lastSecond = t;
    lastOffset = offset_;
    last = c;
    return c;
}

std::int64_t ServerClock::micros() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               (std::chrono::system_clock::now() + offset_).time_since_epoch())
        .count();
}

std::optional<CalendarTime> ServerClock::parse(std::string_view text) {
    // In 2024-03-05T09:07:30 the T is at index 10, the colons at 13 and 16, and the digit pairs
    // start at 11, 14 and 17. The length test comes first and keeps these indexes in range.
    if (text.size() != 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    auto day = parseDayKey(text.substr(0, 10));
    if (!day) return std::nullopt;
    // Gives -1 for a pair that is not two digits, which the range test below refuses along with
    // values such as hour 24.
    auto part = [&](std::size_t at) -> int {
        const char a = text[at], b = text[at + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
        return (a - '0') * 10 + (b - '0');
    };
    day->hour = part(11);
    day->minute = part(14);
    day->second = part(17);
    if (day->hour < 0 || day->hour > 23 || day->minute < 0 || day->minute > 59 || day->second < 0 ||
        day->second > 59)
        return std::nullopt;
    return day;
}

}  // namespace pondrix::server
