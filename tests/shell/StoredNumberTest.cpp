// The one rule for numbers kept as text: what each stored text reads as, which texts are
// logged, the written forms, and sums that stay in range.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "shell/StoredNumber.h"
#include "tests/engine/LogCapture.h"

namespace pondrix {
namespace {

// Runs tables of texts and values through the stored-number functions and compares results, log
// entries and written forms. A text that is refused reads as 0 and is logged by count and
// hundredths, while parse answers it with an empty optional. The tests share only this upper
// limit, so they can run in any order.
constexpr std::int64_t kMax = StoredNumber::kLargestCount;

TEST(StoredNumber, EveryTextReadsByOneRuleAsACountAndAsAnIq) {
    struct Case {
        const char* text;
        std::int64_t count;       // as a whole count (hints, seconds)
        // Set for a partial loss as well as for a refusal: "12.7" still yields 12 but is logged,
        // because the fraction is gone.
        bool countLogged;         // the count reading is logged
        // Fixed point with two decimals, rounded rather than cut: "12.346" becomes 1235.
        std::int64_t hundredths;  // as the IQ, in hundredths
        bool iqLogged;
    };
    // The rows near the limits need exact integer reading. A double cannot tell
    // 9223372036854775807 from 9223372036854775808, yet the first must be kept and the second
    // refused.
    const std::vector<Case> cases = {
        {"12", 12, false, 1200, false},
        {" 12", 12, false, 1200, false},
        {"12 ", 12, false, 1200, false},
        {"\t12\r\n", 12, false, 1200, false},
        {"+12", 12, false, 1200, false},
        {"12.0", 12, false, 1200, false},
        {"12.7", 12, true, 1270, false},  // a count drops the fraction, saying so
        {"1.5", 1, true, 150, false},
        {"1.73", 1, true, 173, false},
        {"12.346", 12, true, 1235, false},
        {"1e3", 1000, false, 100000, false},
        {"0", 0, false, 0, false},
        {"-0", 0, false, 0, false},
        {"1.5x", 0, true, 0, true},
        {"12x", 0, true, 0, true},
        {"", 0, true, 0, true},
        {"   ", 0, true, 0, true},
        {"abc", 0, true, 0, true},
        {"0x10", 0, true, 0, true},
        {"1 2", 0, true, 0, true},
        {"+-3", 0, true, 0, true},
        {"-3", 0, true, 0, true},  // below the range of both
        {"-0.5", 0, true, 0, true},
        {"nan", 0, true, 0, true},
        {"NaN", 0, true, 0, true},
        {"inf", 0, true, 0, true},
        {"-inf", 0, true, 0, true},
        {"infinity", 0, true, 0, true},
        {"1e300", 0, true, 0, true},
        {"1e400", 0, true, 0, true},
        {"1000000000000", 1000000000000, false, 100000000000000, false},  // the largest IQ
        {"1000000000000.01", 1000000000000, true, 0, true},
        {"9223372036854775807", kMax, false, 0, true},  // the largest count, exactly
        {"9223372036854775808", 0, true, 0, true},
        {"99999999999999999999", 0, true, 0, true},
        {"-9223372036854775808", 0, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        {
            // Each reading gets a capture of its own, so the count's entry cannot be mistaken for
            // the IQ's.
            px::test::LogCapture log;
            EXPECT_EQ(StoredNumber::count(c.text, "progress: hints"), c.count);
            EXPECT_EQ(log.count("progress: hints \"" + std::string(c.text) + "\""),
                      c.countLogged ? 1 : 0);
        }
        {
            px::test::LogCapture log;
            EXPECT_EQ(StoredNumber::hundredths(c.text, "progress: iq"), c.hundredths);
            EXPECT_EQ(log.count("progress: iq \"" + std::string(c.text) + "\""),
                      c.iqLogged ? 1 : 0);
        }
    }
}

TEST(StoredNumber, OnlyPlainFiniteDecimalsAreNumbers) {
    // Here only the form matters, not the range: "-3" and "1e300" parse, though count and
    // hundredths both refuse them.
    for (const char* text : {"0", " 7 ", "3.5", "-3", "+2", ".5", "5.", "1e300", "-1e-5"})
        EXPECT_TRUE(StoredNumber::parse(text).has_value()) << text;
    // "1e400" is well formed but too large for a finite double, so it fails along with the
    // malformed texts.
    for (const char* text : {"", " ", "abc", "12x", "nan", "inf", "-inf", "0x1p3", "1e400", "--1",
                             "+-1", "1,5", "one"})
        EXPECT_FALSE(StoredNumber::parse(text).has_value()) << text;
}

TEST(StoredNumber, WrittenFormsReadBackToTheSameValue) {
    // Trailing zeros are dropped, so 110 gives "1.1" and 200 gives "2". For -5 the whole part is
    // 0, which carries no sign, so the minus has to be written separately.
    const std::vector<std::pair<std::int64_t, const char*>> plain = {
        {0, "0"},        {1, "0.01"},
        {10, "0.1"},     {110, "1.1"},
        {173, "1.73"},   {200, "2"},
        {1239, "12.39"}, {-5, "-0.05"},
        {-150, "-1.5"},  {100000000000000, "1000000000000"},
    };
    for (auto [hundredths, text] : plain) {
        EXPECT_EQ(StoredNumber::plainText(hundredths), text);
        // Negative values can be written but not read back, since hundredths turns anything below
        // zero into 0.
        if (hundredths >= 0) {
            EXPECT_EQ(StoredNumber::hundredths(text, "iq"), hundredths) << text;
        }
    }
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{12}, kMax}) {
        EXPECT_EQ(StoredNumber::count(StoredNumber::countText(n), "hints"), n);
    }
    EXPECT_EQ(StoredNumber::countText(kMax), "9223372036854775807");
}

TEST(StoredNumber, SumsOfCountsSaturateAtBothEnds) {
    struct Case {
        std::int64_t a, b, sum;
    };
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // The lower end is 0, not the smallest integer: 5 plus kMin gives 0. Signed overflow is
    // undefined in C++, so kMax + 1 has to be caught before the addition is made.
    const std::vector<Case> cases = {
        {10, 1, 11}, {kMax, 1, kMax}, {kMax, 3, kMax}, {kMax - 1, 2, kMax},  {kMax, kMax, kMax},
        {1, -1, 0},  {0, -1, 0},      {5, kMin, 0},    {kMax, -1, kMax - 1}, {0, kMax, kMax},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredNumber::addCounts(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace pondrix
