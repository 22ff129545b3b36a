#include <gtest/gtest.h>

#include "puzzle/PlayExplorer.h"
#include "puzzle/SolutionString.h"
#include "puzzle/TracingCounter.h"

namespace pondrix {
namespace {

// Size 4 is "ooo / .o.": (0, 1) and (1, 1) touch every other tile, (0, 0) and (0, 2) do not
// touch each other. Small enough to work every tracing out by hand.
struct PlayCase {
    const char* what;
    const char* solution;
    std::vector<int> tracings;
    TracingVerdict verdict;
};

TEST(PlayExplorer, CountsTracingsAndFindsOrdersThatStrandThePlayer) {
    const std::vector<PlayCase> cases = {
        {"each word only where it lies", "AN:0x1;0x0|TO:0x2;1x1", {1, 1}, TracingVerdict::Single},
        {"a palindrome traced backwards covers the same tiles",
         "ABBA:0x0;0x1;1x1;0x2",
         {1},
         TracingVerdict::Single},
        // The two A tiles are interchangeable: whichever AN takes, the other A still touches T.
        {"other tracings that leave the rest solvable",
         "AN:0x1;0x0|AT:1x1;0x2",
         {2, 2},
         TracingVerdict::Safe},
        // NO traced as N(1,1) O(0,1) leaves N(0,0) and O(0,2), which do not touch: ON is lost.
        {"a tracing elsewhere strands the other word",
         "NO:0x0;0x1|ON:0x2;1x1",
         {3, 3},
         TracingVerdict::Risky},
    };
    const BoardShape& shape = *BoardShape::forSize(4);
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedSolution parsed = SolutionString::parse(c.solution);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        const TracingReport report = PlayExplorer::analyse(shape, parsed.words);
        EXPECT_EQ(report.tracings, c.tracings);
        EXPECT_EQ(report.verdict, c.verdict) << verdictName(report.verdict);
        EXPECT_FALSE(report.cutShort);
    }
}

TEST(PlayExplorer, ASearchCutShortIsTakenAsRisky) {
    const ParsedSolution parsed = SolutionString::parse("AN:0x1;0x0|AT:1x1;0x2");
    const TracingReport report = PlayExplorer::analyse(*BoardShape::forSize(4), parsed.words, 1);
    EXPECT_TRUE(report.cutShort);
    EXPECT_EQ(report.verdict, TracingVerdict::Risky);
}

TEST(TracingCounter, CountsOnlyOverFreeTilesAndStopsAtTheCap) {
    const BoardShape& shape = *BoardShape::forSize(4);
    TracingCounter counter(shape);
    // Row 0 "NOO", (1, 1) "N".
    counter.setLetters(std::vector<char>{'N', 'O', 'O', 'N'});
    const auto all = shape.allPositions();
    const auto bit = [&](TilePosition p) {
        return BoardShape::PositionMask{1} << shape.indexOf(p);
    };
    EXPECT_EQ(counter.count("NO", all, 10), 3);
    EXPECT_EQ(counter.count("NO", all, 2), 2);
    EXPECT_EQ(counter.count("NO", all & ~bit({1, 1}), 10), 1);
    EXPECT_EQ(counter.count("NON", all, 10), 1);   // N O N over the same three tiles either way
    EXPECT_EQ(counter.count("NOON", all, 10), 1);  // all four tiles, from either end
    EXPECT_EQ(counter.count("NOON", all & ~bit({0, 0}), 10), 0);
    EXPECT_EQ(counter.count("X", all, 10), 0);

    std::vector<BoardShape::PositionMask> sets;
    EXPECT_TRUE(counter.list("ON", all, 10, sets));
    EXPECT_EQ(sets.size(), 3u);
    counter.setLetter(shape.indexOf({0, 2}), 'X');
    EXPECT_EQ(counter.count("NO", all, 10), 2);
}

}  // namespace
}  // namespace pondrix
