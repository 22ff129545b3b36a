/*
 * Turns the text of two command line values into integers: a date and time into milliseconds since
 * the epoch, and a seed into 64 bits. The clock text goes through one digit reader six times,
 * sharing a position that moves past each separator, then through calendar checks, and mktime
 * turns the result into seconds. Both parsers write their result only on success and otherwise
 * fill in the error text.
 */
#include "driver/FlagValues.h"

#include <charconv>
#include <ctime>
#include <limits>

namespace pondrix {

namespace {

enum class Field { Read, NotDigits, TooLarge };

// Reads the digits of text from pos up to the separator (or the end when stop is 0).
Field readField(const std::string& text, std::size_t& pos, char stop, long long& out) {
    const std::size_t end = stop ? text.find(stop, pos) : text.size();
    // An absent separator and an empty field both end here, so "2024--05" fails at the month.
    if (end == std::string::npos || end == pos) return Field::NotDigits;
    for (std::size_t i = pos; i < end; ++i)
        if (text[i] < '0' || text[i] > '9') return Field::NotDigits;
    // The digit check above has already refused signs, which from_chars would take as a minus for
    // a signed type.
    const auto result = std::from_chars(text.data() + pos, text.data() + end, out);
    pos = end + (stop ? 1 : 0);
    return result.ec == std::errc::result_out_of_range ? Field::TooLarge : Field::Read;
}

bool leapYear(long long y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(long long year, long long month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool parseClockFlag(const std::string& text, std::int64_t& ms, std::string& error) {
    const std::string format = "--clock wants YYYY-MM-DDTHH:MM:SS, not " + text;
    const std::string range = "--clock wants a date from 1970-01-01 to 9999-12-31, not " + text;
    long long v[6] = {};
    const char stops[6] = {'-', '-', 'T', ':', ':', 0};
    std::size_t pos = 0;
    bool tooLarge = false;
    for (int i = 0; i < 6; ++i) {
        const Field f = readField(text, pos, stops[i], v[i]);
        if (f == Field::NotDigits) {
            error = format;
            return false;
        }
        // Reading goes on after an oversized field, so a later malformed one still gets the format
        // message rather than the range message.
        tooLarge = tooLarge || f == Field::TooLarge;
    }
    const auto [year, month, day, hour, minute, second] = v;
    if (tooLarge || year < 1970 || year > 9999) {
        error = range;
        return false;
    }
    // The month is tested before daysInMonth uses it as an index. Second 60 allows a leap second,
    // which mktime carries into the next minute.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 60) {
        error = "--clock: no such time: " + text;
        return false;
    }
    std::tm tm{};
    tm.tm_year = static_cast<int>(year - 1900);
    tm.tm_mon = static_cast<int>(month - 1);
    tm.tm_mday = static_cast<int>(day);
    tm.tm_hour = static_cast<int>(hour);
    tm.tm_min = static_cast<int>(minute);
    tm.tm_sec = static_cast<int>(second);
    tm.tm_isdst = -1;  // local time, as TZ says
    // mktime's error value -1 is also a real second (just before 1970 in UTC), so its success
    // is told by the week day it fills in.
    tm.tm_wday = -1;
    const std::time_t t = std::mktime(&tm);
    if (tm.tm_wday == -1) {
        error = range;
        return false;
    }
    ms = static_cast<std::int64_t>(t) * 1000;
    return true;
}

bool parseSeedFlag(const std::string& text, std::uint64_t& seed, std::string& error) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        error = "--seed wants a whole number from 0 to " +
                std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not " + text;
        return false;
    }
    // Parsing stops at the first character that is no digit, so "12x" leaves end short of the
    // text's end and is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        error = "--seed wants a whole number, not " + text;
        return false;
    }
    seed = value;
    return true;
}

}  // namespace pondrix
