/*
 * Checks the text form of a puzzle's solution in both directions. Entries are separated by '|';
 * each has a word, a ':' and one row-by-column pair per letter, separated by ';'. Parsing yields
 * either words or an error with no words, and formatting turns words back into the same text. A
 * variant fills storage that the caller reuses, so it has to clear the previous words and error
 * itself.
 */
#include <gtest/gtest.h>

#include "puzzle/SolutionString.h"

namespace pondrix {
namespace {

TEST(SolutionString, ReadsWordsAndTheirCoordinatesInOrder) {
    // Letters and tiles are matched by position: P lies on row 2, column 3. The second word has
    // numbers of two digits on either side of the x.
    const ParsedSolution parsed = SolutionString::parse("PUG:2x3;1x3;1x2|AT:10x0;0x12");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.words.size(), 2u);
    EXPECT_EQ(parsed.words[0].word, "PUG");
    EXPECT_EQ(parsed.words[0].tiles, (std::vector<TilePosition>{{2, 3}, {1, 3}, {1, 2}}));
    EXPECT_EQ(parsed.words[1].word, "AT");
    EXPECT_EQ(parsed.words[1].tiles, (std::vector<TilePosition>{{10, 0}, {0, 12}}));
}

TEST(SolutionString, FormatWritesWhatParseReads) {
    const std::string text = "DEER:1x2;1x1;0x2;0x1|YAK:0x0;1x0;2x1";
    // Blanks and the line break around the text are ignored when reading and are not written back.
    const ParsedSolution parsed = SolutionString::parse("  " + text + "\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(SolutionString::format(parsed.words), text);
}

TEST(SolutionString, MalformedTextIsReportedWithWhereAndWhy) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    };
    // Entries and coordinates are counted from 0, and an empty piece counts too: a '|' at the end
    // makes an empty entry 1, and a ';' after two coordinates an empty coordinate 2. A number too
    // large for an int is reported like any other bad coordinate, as are signs and blanks.
    const std::vector<Case> cases = {
        {"", "the solution string is empty"},
        {"   ", "the solution string is empty"},
        {"CAT:0x0;0x1;0x2||DOG:1x0;1x1;1x2", "word entry 1 is empty"},
        {"CAT:0x0;0x1;0x2|", "word entry 1 is empty"},
        {"|CAT:0x0;0x1;0x2", "word entry 0 is empty"},
        {"CAT0x0;0x1;0x2", "word entry 0 \"CAT0x0;0x1;0x2\" has no ':'"},
        {":0x0", "word entry 0 has no word before ':'"},
        {"DOG:1x0;1x1;1x2|Cat:0x0;0x1;0x2",
         "word entry 1 \"Cat\" is not written in the capitals A to Z"},
        {"ÉTÉ:0x0;0x1;0x2", "is not written in the capitals A to Z"},
        {"CAT:0x0;0x1", "word entry 0 \"CAT\" has 3 letters but 2 coordinates"},
        {"CAT:0x0;0x1;0x2;0x3", "has 3 letters but 4 coordinates"},
        {"CAT:0x0;0y1;0x2", "word entry 0 \"CAT\": coordinate 1 \"0y1\" is not a row and a column"},
        {"CAT:0x0;;0x2", "coordinate 1 \"\" is not a row and a column"},
        {"CAT:0x0;0x1;", "coordinate 2 \"\" is not a row and a column"},
        {"CAT:0x0;-1x1;0x2", "coordinate 1 \"-1x1\""},
        {"CAT:0x0;1x;0x2", "coordinate 1 \"1x\""},
        {"CAT:0x0; 1x1;0x2", "coordinate 1 \" 1x1\""},
        {"CAT:0x0;1x1x2;0x2", "coordinate 1 \"1x1x2\""},
        {"CAT:0x0;99999999999x1;0x2", "coordinate 1 \"99999999999x1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedSolution parsed = SolutionString::parse(c.text);
        EXPECT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << parsed.error;
        // Words read before the fault are dropped as well: in the case with "Cat", the correct DOG
        // entry must not remain.
        EXPECT_TRUE(parsed.words.empty());
    }
}

TEST(SolutionString, ParsingIntoReusedStorageLeavesNothingOfTheLastText) {
    ParsedSolution reused;
    ASSERT_TRUE(SolutionString::parseInto(
        "LONGWORD:0x0;0x1;0x2;0x3;0x4;0x5;0x6;0x7|AB:1x0;1x1|CD:2x0;2x1", reused));
    // Goes from three words to one and from eight letters to two, so leftovers of either kind
    // would show.
    ASSERT_TRUE(SolutionString::parseInto("XY:3x3;3x4", reused));
    ASSERT_EQ(reused.words.size(), 1u);
    EXPECT_EQ(reused.words[0], (SolutionWord{"XY", {{3, 3}, {3, 4}}}));

    // Two letters with one coordinate fail, which must also remove the XY of the call before.
    EXPECT_FALSE(SolutionString::parseInto("XY:3x3", reused));
    EXPECT_TRUE(reused.words.empty());
    ASSERT_TRUE(SolutionString::parseInto("Q:0x0", reused));
    // The failure above has set an error, and the next good text has to clear it.
    EXPECT_TRUE(reused.error.empty());
}

}  // namespace
}  // namespace pondrix
