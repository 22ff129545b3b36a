/*
 * Checks that theme names and their positions map to each other both ways, and that an unknown
 * name or position gives a defined empty answer.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/ThemeNames.h"

namespace pondrix {
namespace {

TEST(ThemeNames, IconFramesFollowTheFixedOrder) {
    struct Case {
        const char* name;
        int frame;
    };
    // Frames count from 1 and 0 means unknown, so "Wearables" has frame 13 and index 12, while
    // "animals", with its small letter, has frame 0 and index -1.
    const std::vector<Case> cases = {
        {"Animals", 1},         {"Wearables", 13},
        {"Transportation", 48}, {"Valentine's Day", 51},
        {"Landforms", 57},      {"Post Office", 74},
        {"Leaders", 75},        {"animals", 0},
        {"Valentines Day", 0},  {"", 0},
        {"Animals ", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThemeNames::iconFrame(c.name), c.frame) << c.name;
        EXPECT_EQ(ThemeNames::indexOf(c.name), c.frame - 1) << c.name;
    }
}

TEST(ThemeNames, SeventyFiveDistinctNamesEachFoundAtItsPlace) {
    const auto all = ThemeNames::all();
    ASSERT_EQ(all.size(), 75u);
    EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()).size(), 75u);
    for (int i = 0; i < ThemeNames::kCount; ++i) {
        EXPECT_EQ(ThemeNames::indexOf(ThemeNames::at(i)), i);
    }
    EXPECT_EQ(ThemeNames::at(-1), "");
    EXPECT_EQ(ThemeNames::at(75), "");
}

}  // namespace
}  // namespace pondrix
