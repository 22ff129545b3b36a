#pragma once
// The one rule by which the game reads the numbers it keeps as text (in the progress document
// and in the key-value store), and the forms it writes them in.
//
// Reading:
//  - white space around the text is ignored, and so is one leading "+";
//  - what is left must be a plain decimal number, digits with an optional fraction and
//    exponent: "12", " 12", "12 ", "12.0", "-3", "1.5e2". Text such as "", "abc", "1.5x",
//    "0x10", "nan" and "inf" is not a number;
//  - a number must also lie in the range of its value: a count (hints, seconds of play) from 0
//    to kLargestCount, the IQ from 0 to kLargestIq. "-3" or "1e300" hints are out of range;
//  - a whole count is the whole part of the number, so "12.0" is 12 and "12.7" is 12;
//  - the IQ is kept in hundredths, rounded to the nearest hundredth.
// Text that is not a number in its range counts as 0, with a log line naming the value and the
// text; a count given with a fraction is logged too. Nothing is thrown and nothing overflows.
//
// Writing: a count as its decimal digits ("12"); the IQ plainly, to at most two decimals
// without trailing zeros ("1.1", "2", "12.39"). Sums of counts saturate at the ends of the range.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pondrix {

/// Reads and writes numbers stored as text, by the rule above.
class StoredNumber {
public:
    /// The largest count a stored number may hold.
    static constexpr std::int64_t kLargestCount = std::numeric_limits<std::int64_t>::max();
    /// The largest IQ, far beyond any score the game can reach (in whole points).
    static constexpr std::int64_t kLargestIq = 1'000'000'000'000;

    /// The plain decimal number in text (white space and a leading "+" allowed), or nothing.
    static std::optional<double> parse(std::string_view text);

    /// A whole count from 0 to kLargestCount; 0 with a log line naming what when text is not
    /// one (what is, for example, "progress: hints").
    static std::int64_t count(std::string_view text, std::string_view what);
    /// The IQ in hundredths, from 0 to kLargestIq points; 0 with a log line when text is not one.
    static std::int64_t hundredths(std::string_view text, std::string_view what);

    /// The stored form of a count: its decimal digits.
    static std::string countText(std::int64_t count);
    /// The stored form of a number in hundredths: plainly, without trailing zeros (1.1, not 1.10).
    static std::string plainText(std::int64_t hundredths);

    /// a + b, kept from 0 to kLargestCount (a reward added to a full stock stays full).
    static std::int64_t addCounts(std::int64_t a, std::int64_t b);
};

}  // namespace pondrix
