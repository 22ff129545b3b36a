/*
 * Checks the competition's date and time arithmetic against tables of fixed inputs and expected
 * results: period keys, server times read from text, the step to the next second, clock texts and
 * period names. Each day and time is written out as a literal, so the results do not depend on
 * when the tests run. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "competition/CompetitionCalendar.h"

namespace pondrix {
namespace {

TEST(CompetitionCalendar, PeriodKeysAcrossMonthYearAndLeapDays) {
    struct Case {
        CalendarDay today;
        const char* currentMonth;
        const char* previousMonth;
        const char* currentDate;
        const char* previousDate;
    };
    // The rows for 1 March hold the leap rule in place: 2016 steps back to the 29th and 2017 to
    // the 28th, while 1900, divisible by 100 but not by 400, steps back to the 28th and 2000 to
    // the 29th.
    const Case cases[] = {
        {{2016, 3, 7}, "2016-03", "2016-02", "2016-03-07", "2016-03-06"},
        {{2017, 1, 15}, "2017-01", "2016-12", "2017-01-15", "2017-01-14"},
        {{2016, 3, 1}, "2016-03", "2016-02", "2016-03-01", "2016-02-29"},
        {{2017, 3, 1}, "2017-03", "2017-02", "2017-03-01", "2017-02-28"},
        {{1900, 3, 1}, "1900-03", "1900-02", "1900-03-01", "1900-02-28"},
        {{2000, 3, 1}, "2000-03", "2000-02", "2000-03-01", "2000-02-29"},
        {{2017, 1, 1}, "2017-01", "2016-12", "2017-01-01", "2016-12-31"},
        {{2017, 2, 1}, "2017-02", "2017-01", "2017-02-01", "2017-01-31"},
        {{2017, 5, 1}, "2017-05", "2017-04", "2017-05-01", "2017-04-30"},
    };
    for (const Case& c : cases) {
        const PeriodDates dates = PeriodDates::of(c.today);
        // One row feeds four checks, so the trace tells which day a failure belongs to.
        SCOPED_TRACE(c.currentDate);
        EXPECT_EQ(dates.key(Period::CurrentMonth), c.currentMonth);
        EXPECT_EQ(dates.key(Period::PreviousMonth), c.previousMonth);
        EXPECT_EQ(dates.key(Period::CurrentDate), c.currentDate);
        EXPECT_EQ(dates.key(Period::PreviousDate), c.previousDate);
    }
    // Two steps back must carry as well: from January 2017 the month before the previous one lies
    // in 2016, and from 1 March 2016 the leap day is passed on the way to the 28th.
    EXPECT_EQ(PeriodDates::of({2017, 1, 1}).monthBeforePreviousKey(), "2016-11");
    EXPECT_EQ(PeriodDates::of({2016, 3, 1}).dayBeforePreviousKey(), "2016-02-28");
}

TEST(CompetitionCalendar, ServerDatesAreSixNumbersInRange) {
    struct Case {
        const char* text;
        std::optional<ServerTime> time;
    };
    // Leading zeros may be missing or surplus, and a further part after the sixth number is
    // ignored. The year made of nines does not fit a 64-bit integer, so it must be refused and not
    // wrapped into some valid year.
    const Case cases[] = {
        {"2017-02-01-09-05-07", ServerTime{{2017, 2, 1}, 9, 5, 7}},
        {"2017-2-1-9-5-7", ServerTime{{2017, 2, 1}, 9, 5, 7}},
        {"02017-002-01-00-00-00", ServerTime{{2017, 2, 1}, 0, 0, 0}},
        {"2016-02-29-23-59-59", ServerTime{{2016, 2, 29}, 23, 59, 59}},
        {"2017-02-01-09-05-07-trailing", ServerTime{{2017, 2, 1}, 9, 5, 7}},
        {"2017-02-01-09-05", std::nullopt},  // five numbers
        {"2017-02-01", std::nullopt},        // a day without a time
        {"", std::nullopt},
        {"2017-02-01-09-05-x7", std::nullopt},  // not a number
        {"2017-02-01-09--07", std::nullopt},    // an empty part
        {"2017-02-01-09-05-+7", std::nullopt},  // only digits
        {"2017-13-01-09-05-07", std::nullopt},  // month out of range
        {"2017-02-29-09-05-07", std::nullopt},  // no leap day in 2017
        {"2017-02-01-24-00-00", std::nullopt},  // hour out of range
        {"2017-02-01-09-60-00", std::nullopt},
        {"0-02-01-09-05-07", std::nullopt},
        {"99999999999999999999-02-01-09-05-07", std::nullopt},
    };
    for (const Case& c : cases) {
        // Both sides are optionals, so this one comparison covers the accepted and the refused
        // texts: an empty result equals nullopt.
        EXPECT_EQ(ServerTime::parse(c.text), c.time) << c.text;
    }
}

TEST(CompetitionCalendar, TheClockRunsAcrossMidnightMonthsAndYears) {
    struct Case {
        ServerTime from, to;
    };
    const Case cases[] = {
        {{{2017, 1, 31}, 12, 0, 59}, {{2017, 1, 31}, 12, 1, 0}},
        {{{2017, 1, 31}, 23, 59, 59}, {{2017, 2, 1}, 0, 0, 0}},
        {{{2016, 2, 28}, 23, 59, 59}, {{2016, 2, 29}, 0, 0, 0}},
        {{{2016, 2, 29}, 23, 59, 59}, {{2016, 3, 1}, 0, 0, 0}},
        {{{2016, 12, 31}, 23, 59, 59}, {{2017, 1, 1}, 0, 0, 0}},
    };
    // Each step adds one second and carries as far as needed: 23:59:59 on 28 February 2016 becomes
    // midnight on the 29th, and on 31 December the carry reaches the year.
    for (const Case& c : cases) EXPECT_EQ(c.from.nextSecond(), c.to) << c.from.clockText();
    EXPECT_EQ((ServerTime{{2017, 1, 1}, 9, 5, 7}).clockText(), "09:05:07");
    EXPECT_EQ((ServerTime{{2017, 1, 1}, 23, 59, 0}).clockText(), "23:59:00");
}

TEST(CompetitionCalendar, FormatTimeShowsMinutesAndSeconds) {
    // Time below zero shows as "00:00", and from ten minutes on the minutes fill both digits: 600
    // / 60 = 10 gives "10:00".
    const std::pair<long, const char*> cases[] = {
        {300, "05:00"}, {299, "04:59"}, {130, "02:10"}, {65, "01:05"},
        {9, "00:09"},   {0, "00:00"},   {-4, "00:00"},  {600, "10:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatTime(seconds), text) << seconds;
}

TEST(CompetitionCalendar, PeriodNamesReadBack) {
    // The round trip also fails if two periods share a name, since one name can read back as only
    // one of them.
    for (Period period : kPeriods) EXPECT_EQ(periodNamed(periodName(period)), period);
    EXPECT_EQ(periodNamed("receive_current_date"), std::nullopt);
    EXPECT_TRUE(isMonth(Period::PreviousMonth));
    EXPECT_FALSE(isMonth(Period::CurrentDate));
}

}  // namespace
}  // namespace pondrix
