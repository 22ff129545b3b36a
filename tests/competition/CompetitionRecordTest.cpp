/*
 * Exercises the competition record through a progress document: XML text is loaded, a record is
 * built over that document, and the result is read back through the record's accessors or from the
 * serialized element. The record works directly on the document it was given, so no save step
 * comes between the two. The text comparisons are exact, which makes child order and the presence
 * of an attribute part of what is tested.
 */
#include <gtest/gtest.h>

#include "competition/CompetitionRecord.h"
#include "shell/ProgressDocument.h"

namespace pondrix {
namespace {

// A progress document holding the given competition element (or none).
void load(ProgressDocument& progress, const std::string& competition) {
    std::string reason;
    ASSERT_TRUE(progress.parse(
        "<update><data><hints>10</hints>" + competition + "</data><words/></update>", reason))
        << reason;
}

// Cuts the competition element out of the whole document, so that hints and words have no effect
// on a comparison. The 14 is the length of the closing tag, which belongs to the result.
std::string recordText(const ProgressDocument& progress) {
    const std::string all = progress.serialize();
    const std::size_t from = all.find("<competition>");
    return from == std::string::npos ? ""
                                     : all.substr(from, all.find("</competition>") - from + 14);
}

// A record with the given keys and totals, every flag false.
std::string stored(const char* previousMonth, int previousMonthTotal, const char* currentMonth,
                   int currentMonthTotal, const char* previousDate, int previousDateTotal,
                   const char* currentDate, int currentDateTotal, int games = 3) {
    // Writes awarded on the current periods too, although a freshly created record leaves it out
    // there. Expected texts built with this helper therefore demand that a roll-over has written
    // awarded on all four periods.
    auto child = [](const char* name, const char* key, int total) {
        return std::string("<") + name + " value=\"" + key +
               "\" awarded=\"false\" awarded2=\"false\">" + std::to_string(total) + "</" + name +
               ">";
    };
    // The children must stand in this order because results are compared as text. With three games
    // as the default, a reset to 0 shows up as a change.
    return "<competition>" + child("previous_month", previousMonth, previousMonthTotal) +
           child("current_month", currentMonth, currentMonthTotal) +
           child("previous_date", previousDate, previousDateTotal) +
           child("current_date", currentDate, currentDateTotal) + "<games_played_today>" +
           std::to_string(games) + "</games_played_today></competition>";
}

TEST(CompetitionRecord, CreatedExactlyAsStoredByTheGame) {
    ProgressDocument progress;
    load(progress, "");
    CompetitionRecord record(progress);
    record.createOrUpgrade();
    EXPECT_EQ(recordText(progress),
              "<competition>"
              "<previous_month value=\"0000-00-00\" awarded=\"false\" awarded2=\"false\">0"
              "</previous_month>"
              "<current_month value=\"0000-00-00\" awarded2=\"false\">0</current_month>"
              "<previous_date value=\"0000-00-00\" awarded=\"false\" awarded2=\"false\">0"
              "</previous_date>"
              "<current_date value=\"0000-00-00\" awarded2=\"false\">0</current_date>"
              "<games_played_today>0</games_played_today></competition>");
    // Again: nothing more.
    const std::string once = progress.serialize();
    record.createOrUpgrade();
    EXPECT_EQ(progress.serialize(), once);
}

TEST(CompetitionRecord, AnEmptyDocumentGainsUpdateDataAndTheRecord) {
    ProgressDocument progress;
    CompetitionRecord record(progress);
    record.createOrUpgrade();
    EXPECT_EQ(record.key(Period::CurrentDate), CompetitionRecord::kNoPeriod);
    EXPECT_EQ(record.gamesPlayedToday(), 0);
}

// An upgrade adds just the missing awarded2, as false. Keys, totals, the games count and claims
// already marked in awarded must come through unchanged.
TEST(CompetitionRecord, AnOlderRecordGainsAwarded2AndKeepsItsTotals) {
    ProgressDocument progress;
    load(progress,
         "<competition><previous_month value=\"2016-12\" awarded=\"true\">900</previous_month>"
         "<current_month value=\"2017-01\">1200</current_month>"
         "<previous_date value=\"2017-01-30\" awarded=\"true\">300</previous_date>"
         "<current_date value=\"2017-01-31\">400</current_date>"
         "<games_played_today>2</games_played_today></competition>");
    CompetitionRecord record(progress);
    record.createOrUpgrade();
    EXPECT_EQ(recordText(progress),
              "<competition>"
              "<previous_month value=\"2016-12\" awarded=\"true\" awarded2=\"false\">900"
              "</previous_month>"
              "<current_month value=\"2017-01\" awarded2=\"false\">1200</current_month>"
              "<previous_date value=\"2017-01-30\" awarded=\"true\" awarded2=\"false\">300"
              "</previous_date>"
              "<current_date value=\"2017-01-31\" awarded2=\"false\">400</current_date>"
              "<games_played_today>2</games_played_today></competition>");
}

// A previous period inherits the current total if its new key equals the old current key;
// otherwise it starts at 0. From 31 January to 1 February, the 400 points move to the previous
// date and the 1200 to the previous month. On 1 March the previous date is 28 February, which was
// not the stored day, so the 400 are dropped.
TEST(CompetitionRecord, RollOverMovesTotalsByTheGapSinceTheLastOne) {
    struct Case {
        const char* name;
        std::string before;
        CalendarDay today;
        std::string after;  // "" for no change
    };
    const std::string jan31 =
        stored("2016-12", 900, "2017-01", 1200, "2017-01-30", 300, "2017-01-31", 400);
    // Days and months roll separately: when the clock goes back from 31 to 20 January, the day
    // totals become 0 while both month totals stay. A change of day in either direction also sets
    // the games count to 0.
    const Case cases[] = {
        {"first roll-over ever",
         "",
         {2017, 1, 31},
         stored("2016-12", 0, "2017-01", 0, "2017-01-30", 0, "2017-01-31", 0, 0)},
        {"31 January to 1 February",
         jan31,
         {2017, 2, 1},
         stored("2017-01", 1200, "2017-02", 0, "2017-01-31", 400, "2017-02-01", 0, 0)},
        {"next day, same month",
         stored("2016-12", 900, "2017-01", 1200, "2017-01-29", 300, "2017-01-30", 400),
         {2017, 1, 31},
         stored("2016-12", 900, "2017-01", 1200, "2017-01-30", 400, "2017-01-31", 0, 0)},
        {"same day again", jan31, {2017, 1, 31}, ""},
        {"two months later",
         jan31,
         {2017, 3, 1},
         stored("2017-02", 0, "2017-03", 0, "2017-02-28", 0, "2017-03-01", 0, 0)},
        {"a clock that went back",
         jan31,
         {2017, 1, 20},
         stored("2016-12", 900, "2017-01", 1200, "2017-01-19", 0, "2017-01-20", 0, 0)},
        {"year end",
         stored("2016-11", 5, "2016-12", 70, "2016-12-30", 20, "2016-12-31", 30),
         {2017, 1, 1},
         stored("2016-12", 70, "2017-01", 0, "2016-12-31", 30, "2017-01-01", 0, 0)},
        {"leap day",
         stored("2016-01", 5, "2016-02", 70, "2016-02-28", 20, "2016-02-29", 30),
         {2016, 3, 1},
         stored("2016-02", 70, "2016-03", 0, "2016-02-29", 30, "2016-03-01", 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressDocument progress;
        load(progress, c.before);
        CompetitionRecord record(progress);
        record.createOrUpgrade();
        // Taken after the upgrade, so that what createOrUpgrade adds is not mistaken for the work
        // of the roll-over.
        const std::string was = recordText(progress);
        const bool changed = record.rollOver(PeriodDates::of(c.today));
        EXPECT_EQ(changed, !c.after.empty());
        EXPECT_EQ(recordText(progress), c.after.empty() ? was : c.after);
        EXPECT_FALSE(record.rollOver(PeriodDates::of(c.today))) << "a second run changes nothing";
    }
}

// The stored current day is the 21st and the new previous day is the 22nd, so the 400 points fit
// neither remaining day and are dropped.
TEST(CompetitionRecord, TwoDaysLaterResetsTheDaysAndKeepsTheMonth) {
    ProgressDocument progress;
    load(progress, stored("2016-12", 900, "2017-01", 1200, "2017-01-20", 300, "2017-01-21", 400));
    CompetitionRecord record(progress);
    ASSERT_TRUE(record.rollOver(PeriodDates::of({2017, 1, 23})));
    EXPECT_EQ(recordText(progress),
              stored("2016-12", 900, "2017-01", 1200, "2017-01-22", 0, "2017-01-23", 0, 0));
}

// A claim on a previous period sets awarded, while one on the current date sets awarded2. The
// flags are separate because a day can be claimed while it is running and once more for its rank
// when it is over.
TEST(CompetitionRecord, ClaimedFlagsMoveAndResetWithTheRollOver) {
    ProgressDocument progress;
    load(progress, stored("2016-12", 900, "2017-01", 1200, "2017-01-30", 300, "2017-01-31", 1600));
    CompetitionRecord record(progress);
    record.markClaimed(Period::PreviousDate);
    record.markClaimed(Period::CurrentDate);
    record.markClaimed(Period::PreviousMonth);
    EXPECT_TRUE(record.awarded(Period::PreviousDate));
    EXPECT_TRUE(record.awarded(Period::PreviousMonth));
    EXPECT_TRUE(record.awarded2(Period::CurrentDate));
    EXPECT_FALSE(record.awarded(Period::CurrentDate));

    // The day that just ended keeps its awarded2, but its awarded starts as false, so its rank
    // prize is still open. The month changes in the same step, which clears that claim too.
    ASSERT_TRUE(record.rollOver(PeriodDates::of({2017, 2, 1})));
    EXPECT_FALSE(record.awarded(Period::PreviousDate));
    EXPECT_FALSE(record.awarded(Period::PreviousMonth));
    EXPECT_FALSE(record.awarded2(Period::CurrentDate));
    EXPECT_TRUE(record.awarded2(Period::PreviousDate)) << "copied from the day that was current";
}

// One score goes into both the month and the day: 1200 + 237 = 1437 and 400 + 237 = 637. The
// totals text runs previous month, current month, previous date, current date.
TEST(CompetitionRecord, ScoresAddToBothCurrentTotals) {
    ProgressDocument progress;
    load(progress, stored("2016-12", 900, "2017-01", 1200, "2017-01-30", 300, "2017-01-31", 400));
    CompetitionRecord record(progress);
    record.addScore(237);
    EXPECT_EQ(record.total(Period::CurrentMonth), 1437);
    EXPECT_EQ(record.total(Period::CurrentDate), 637);
    EXPECT_EQ(record.totalsText(), "900;1437;300;637");
    record.countGameStarted();
    EXPECT_EQ(record.gamesPlayedToday(), 4);
}

// Text that is no number and negative totals read as 0, and 12.7 reads as 12. The flag "TRUE "
// still counts as claimed despite its case and trailing space. Adding 100 starts from the value as
// read, so the stored text becomes 112 and the fraction is gone.
TEST(CompetitionRecord, DamagedTextReadsAsZeroAndIsRewrittenWhole) {
    ProgressDocument progress;
    load(progress,
         "<competition><previous_month value=\"x\" awarded=\"TRUE \" awarded2=\"no\">abc"
         "</previous_month><current_month value=\"2017-01\" awarded2=\"false\">-5"
         "</current_month><previous_date/><current_date value=\"2017-01-31\" "
         "awarded2=\"false\">12.7</current_date></competition>");
    CompetitionRecord record(progress);
    record.createOrUpgrade();
    EXPECT_EQ(record.total(Period::PreviousMonth), 0);
    EXPECT_EQ(record.total(Period::CurrentMonth), 0);
    EXPECT_EQ(record.total(Period::CurrentDate), 12);
    EXPECT_TRUE(record.awarded(Period::PreviousMonth));
    EXPECT_EQ(record.gamesPlayedToday(), 0);
    record.addScore(100);
    EXPECT_EQ(record.totalText(Period::CurrentDate), "112");
    record.countGameStarted();
    EXPECT_EQ(record.gamesPlayedToday(), 1);
    EXPECT_TRUE(record.rollOver(PeriodDates::of({2017, 2, 1})));
    EXPECT_EQ(record.key(Period::PreviousDate), "2017-01-31");
}

}  // namespace
}  // namespace pondrix
