/*
 * Checks how competition settings come out of XML and what replaces values that are absent or
 * unusable. A helper wraps a fragment in a settings root and parses it, and the tests compare the
 * resulting object with literal numbers. Reading a null document gives the built-in values, which
 * are also what the broken cases fall back to.
 */
#include <gtest/gtest.h>

#include "competition/CompetitionSettings.h"

namespace pondrix {
namespace {

CompetitionSettings readText(const std::string& competition) {
    pugi::xml_document doc;
    // EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_TRUE(doc.load_string(("<settings>" + competition + "</settings>").c_str()));
    return CompetitionSettings::read(&doc);
}

TEST(CompetitionSettings, KeysOverrideTheBuiltInValuesOneByOne) {
    const CompetitionSettings builtIn = CompetitionSettings::read(nullptr);
    EXPECT_EQ(builtIn.maxGamesPerDay, 5);
    EXPECT_EQ(builtIn.dailyPointsRequired, 1500);
    EXPECT_EQ(builtIn.gameMaxTime, 300);
    // Ranks count from 0 and the true flag multiplies the prize by thirty: rank 0 gives 10 or 300,
    // and rank 3 gives 30 from a base of 1. Rank 10 lies past the ten prizes and gives 0.
    EXPECT_EQ(builtIn.prize(0, false), 10);
    EXPECT_EQ(builtIn.prize(0, true), 300);
    EXPECT_EQ(builtIn.prize(3, true), 30);
    EXPECT_EQ(builtIn.prize(10, false), 0);

    const CompetitionSettings set = readText(
        "<competition><maxGamesPerDay>8</maxGamesPerDay><dailyPointsRequired> 900 "
        "</dailyPointsRequired><gameMaxTime>120</gameMaxTime>"
        "<hintsReward>20,10,5,2,2,2,2,2,2,2</hintsReward></competition>");
    EXPECT_EQ(set.maxGamesPerDay, 8);
    EXPECT_EQ(set.dailyPointsRequired, 900);
    EXPECT_EQ(set.gameMaxTime, 120);
    EXPECT_EQ(set.hintsReward, (std::array<std::int64_t, 10>{20, 10, 5, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(CompetitionSettings, MissingOrBrokenValuesFallBackRankByRank) {
    struct Case {
        const char* list;
        std::array<std::int64_t, 10> prizes;
    };
    // An unusable item takes the built-in prize of its own rank and does not shift the later ones:
    // in "20,,x,4" ranks 1 and 2 become 5 and 3, and the 4 still lands on rank 3. An eleventh item
    // is dropped.
    const Case cases[] = {
        {"20,10,5", {20, 10, 5, 1, 1, 1, 1, 1, 1, 1}},
        {"20,,x,4", {20, 5, 3, 4, 1, 1, 1, 1, 1, 1}},
        {"", {10, 5, 3, 1, 1, 1, 1, 1, 1, 1}},
        {"-3,1,1,1,1,1,1,1,1,1,99", {10, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readText(std::string("<competition><hintsReward>") + c.list +
                           "</hintsReward></competition>")
                      .hintsReward,
                  c.prizes)
            << c.list;
    }
    const CompetitionSettings broken = readText(
        "<competition><maxGamesPerDay>many</maxGamesPerDay><gameMaxTime>-1</gameMaxTime>"
        "</competition>");
    EXPECT_EQ(broken.maxGamesPerDay, 5);
    EXPECT_EQ(broken.gameMaxTime, 300);
}

}  // namespace
}  // namespace pondrix
