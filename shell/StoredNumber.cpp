/*
 * Converts between stored text and numbers, with text that is refused becoming 0 rather than an
 * error. numberPart strips the text and checks how it begins, and parse turns the rest into a
 * finite double. count tries an integer reading before it falls back on parse, while hundredths
 * works from parse alone. No state is kept between calls.
 */
#include "shell/StoredNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/PlainText.h"

namespace pondrix {
namespace {

// 2^63: the first double beyond every count.
constexpr double kBeyondCounts = 9223372036854775808.0;

/// The text without the white space around it and one leading "+"; nothing when that leaves
/// something that cannot begin a plain number (from_chars alone would take "inf" and "nan").
std::optional<std::string_view> numberPart(std::string_view text) {
    std::string_view s = px::trimmed(text);
    if (s.empty()) return std::nullopt;
    const bool plus = s.front() == '+';
    if (plus) s.remove_prefix(1);
    // A minus is skipped for this check only and stays in the result. After a plus it is not
    // skipped, so "+-3" is refused.
    const std::string_view digits = !plus && !s.empty() && s.front() == '-' ? s.substr(1) : s;
    if (digits.empty() ||
        !((digits.front() >= '0' && digits.front() <= '9') || digits.front() == '.'))
        return std::nullopt;
    return s;
}

std::int64_t notTaken(std::string_view what, std::string_view text, const std::string& largest) {
    px::logLine(std::string(what) + " \"" + std::string(text) + "\" is not a number from 0 to " +
                largest + "; counted as 0");
    return 0;
}

}  // namespace

std::optional<double> StoredNumber::parse(std::string_view text) {
    const std::optional<std::string_view> s = numberPart(text);
    if (!s) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), value);
    if (ec != std::errc() || end != s->data() + s->size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::int64_t StoredNumber::count(std::string_view text, std::string_view what) {
    const std::string largest = countText(kLargestCount);
    // Whole numbers are read as integers first, so that the largest counts stay exact.
    if (const std::optional<std::string_view> s = numberPart(text)) {
        std::int64_t whole = 0;
        const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), whole);
        // Reaching the end means the text was all digits, even when the value overflowed, so
        // "9223372036854775808" is refused here instead of being rounded as a double. "12.0" stops
        // at the point and ".5" at the start; both go on to parse.
        if (end == s->data() + s->size()) {
            if (ec == std::errc() && whole >= 0) return whole;
            return notTaken(what, text, largest);
        }
    }
    const std::optional<double> value = parse(text);
    // The upper bound also protects the cast below, which is undefined for a double that does not
    // fit.
    if (!value || *value < 0 || *value >= kBeyondCounts) return notTaken(what, text, largest);
    const auto whole = static_cast<std::int64_t>(*value);
    if (static_cast<double>(whole) != *value)
        px::logLine(std::string(what) + " \"" + std::string(text) +
                    "\" is not a whole number; counted as " + countText(whole));
    return whole;
}

std::int64_t StoredNumber::hundredths(std::string_view text, std::string_view what) {
    const std::optional<double> value = parse(text);
    if (!value || *value < 0 || *value > static_cast<double>(kLargestIq))
        return notTaken(what, text, countText(kLargestIq));
    // Rounding absorbs the binary error of the product: "1.1" gives 110. The largest IQ gives
    // 10^14, well inside 64 bits.
    return std::llround(*value * 100);
}

std::string StoredNumber::countText(std::int64_t count) {
    return std::to_string(count);
}

std::string StoredNumber::plainText(std::int64_t hundredths) {
    const bool negative = hundredths < 0;
    // The magnitude as unsigned, so that even the most negative value has one.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(hundredths)
                                             : static_cast<std::uint64_t>(hundredths);
    std::string text = std::to_string(magnitude / 100);
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    // The tens digit is written even when it is 0, and the last digit only when it is not: 105
    // gives "1.05", 110 gives "1.1" and 200 gives "2".
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return negative ? "-" + text : text;
}

std::int64_t StoredNumber::addCounts(std::int64_t a, std::int64_t b) {
    // Both limits are tested by subtraction before adding, because signed overflow is undefined. A
    // sum that fits but is negative, such as 5 + -7, becomes 0 as well.
    if (b > 0 && a > kLargestCount - b) return kLargestCount;
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) return 0;
    return a + b < 0 ? 0 : a + b;
}

}  // namespace pondrix
