/*
 * Checks how the text of the clock and seed flags becomes numbers, and which message a refused
 * text gets. Both parsers return whether they took the text, and hand back the value or the reason
 * through reference arguments. The clock tests fix the time zone first, because the text is read
 * as local time and the same text gives different milliseconds in another zone.
 */
#include <gtest/gtest.h>

#include "driver/FlagValues.h"
#include "tests/support/ScopedTimeZone.h"

namespace pondrix {
namespace {

TEST(FlagValues, ClockReadsLocalTimesFrom1970To9999) {
    testing::ScopedTimeZone utc("UTC0");
    struct Case {
        const char* text;
        long long ms;  // -1: refused
        const char* errorPart;
    };
    // The first row is 20619 days and 12 hours after the epoch: 20619 * 86400 + 43200 = 1781524800
    // seconds, times 1000. The second row shows that fields of one digit give the same instant.
    const Case cases[] = {
        {"2026-06-15T12:00:00", 1781524800000, ""},
        {"2026-6-15T12:0:0", 1781524800000, ""},
        {"1970-01-01T00:00:00", 0, ""},
        {"9999-12-31T23:59:59", 253402300799000, ""},
        {"2024-02-29T00:00:00", 1709164800000, ""},
        // Out of range, never wrapped and never read as the C library's error value.
        {"1969-12-31T23:59:59", -1, "a date from 1970-01-01 to 9999-12-31"},
        {"10000-01-01T00:00:00", -1, "a date from 1970-01-01 to 9999-12-31"},
        {"300000000-01-01T00:00:00", -1, "a date from 1970-01-01 to 9999-12-31"},
        {"99999999999999999999999-01-01T00:00:00", -1, "a date from 1970"},
        {"2026-01-01T99999999999999999999:00:00", -1, "a date from 1970"},
        // Days and times that do not exist.
        {"2026-02-29T00:00:00", -1, "no such time"},
        {"2026-04-31T00:00:00", -1, "no such time"},
        {"2026-13-01T00:00:00", -1, "no such time"},
        {"2026-01-01T24:00:00", -1, "no such time"},
        // Not the format.
        {"2026-06-15", -1, "wants YYYY-MM-DDTHH:MM:SS"},
        {"2026-06-15T12:00:00Z", -1, "wants YYYY-MM-DDTHH:MM:SS"},
        {"-2026-06-15T12:00:00", -1, "wants YYYY-MM-DDTHH:MM:SS"},
        {"2026-+6-15T12:00:00", -1, "wants YYYY-MM-DDTHH:MM:SS"},
        {"", -1, "wants YYYY-MM-DDTHH:MM:SS"},
    };
    for (const Case& c : cases) {
        // No row expects 42, so a call that reports success without setting ms fails the
        // comparison below.
        std::int64_t ms = 42;
        std::string error;
        const bool ok = parseClockFlag(c.text, ms, error);
        // Zero counts as accepted, which the row for the epoch itself needs; only the table's -1
        // stands for a refusal.
        EXPECT_EQ(ok, c.ms >= 0) << c.text << ": " << error;
        if (c.ms >= 0) {
            EXPECT_EQ(ms, c.ms) << c.text;
        } else {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << ": " << error;
        }
    }
}

TEST(FlagValues, ClockFollowsTheTimeZoneAtTheEdgeOf1970) {
    // Midnight of 1970-01-01 east of Greenwich is before the epoch, and one second earlier
    // lands on the very value the C library uses for its errors.
    testing::ScopedTimeZone east("<+01>-1");
    // A POSIX zone string gives what must be added to local time to reach UTC, so -1 means one
    // hour east. 00:59:59 local is then 23:59:59 UTC of the day before, one second before the
    // epoch, or -1000 ms. A negative result is a valid time here, so only the returned bool tells
    // success from refusal.
    std::int64_t ms = 0;
    std::string error;
    ASSERT_TRUE(parseClockFlag("1970-01-01T00:59:59", ms, error)) << error;
    EXPECT_EQ(ms, -1000);
    ASSERT_TRUE(parseClockFlag("1970-01-01T00:00:00", ms, error)) << error;
    EXPECT_EQ(ms, -3600000);
}

TEST(FlagValues, SeedMustFitSixtyFourBits) {
    std::uint64_t seed = 0;
    std::string error;
    EXPECT_TRUE(parseSeedFlag("18446744073709551615", seed, error));
    EXPECT_EQ(seed, 18446744073709551615ull);
    EXPECT_TRUE(parseSeedFlag("0", seed, error));
    EXPECT_EQ(seed, 0u);
    // The first text is 2 to the power 64, one more than the largest seed. Texts that are numbers
    // but too large get the message with the range.
    for (const char* bad : {"18446744073709551616", "99999999999999999999999"}) {
        EXPECT_FALSE(parseSeedFlag(bad, seed, error)) << bad;
        EXPECT_NE(error.find("from 0 to 18446744073709551615"), std::string::npos) << error;
    }
    // strtoull alone would skip the space in " 3", stop at the x in "12x" and wrap "-1" round to
    // the largest value. The flag must refuse all three.
    for (const char* bad : {"", "-1", "12x", "1.5", " 3"}) {
        EXPECT_FALSE(parseSeedFlag(bad, seed, error)) << bad;
        EXPECT_NE(error.find("--seed wants a whole number"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace pondrix
