/*
 * Pins down how a list of one-line trivia questions is read: which lines are refused, with what
 * message and line number, and which survive. fromText and fromFile return the good sentences and
 * collect the faults in a vector the caller passes in. loadForGame reports the same faults to the
 * log instead, and still returns a list, empty if nothing could be used. The remaining checks
 * cover choosing a sentence by number and the wait worked out from its length.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "puzzle/TriviaList.h"

namespace pondrix {
namespace {

std::string joined(const std::vector<TriviaProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.describe() + "\n";
    return out;
}

TEST(TriviaList, ShippedListIsValidAndLargeEnough) {
    std::vector<TriviaProblem> problems;
    TriviaList list = TriviaList::fromFile(PONDRIX_SOURCE_DIR "/assets/trivia.txt", problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    EXPECT_GE(list.size(), 700u);
    // Each sentence follows "Did you know", so most must start in lower case.
    std::size_t lower = 0;
    for (const std::string& s : list.sentences()) {
        // std::islower is undefined for a negative char, hence the cast. front() needs a non-empty
        // sentence, which the 18-character minimum gives.
        if (std::islower(static_cast<unsigned char>(s.front()))) ++lower;
    }
    // A strict majority: of 700 sentences, 350 in lower case fail and 351 pass.
    EXPECT_GT(lower * 2, list.size());
}

// Every kind of fault once, with the good lines and the boundary lengths around them. Comments
// and blank lines are skipped but still counted, so the numbers below are real line numbers.
constexpr const char* kFixture =
    "# a comment line\n"                                                         // 1
    "octopuses have three hearts?\n"                                             // 2
    "\n"                                                                         // 3
    "honey is sweet?\n"                                                          // 4
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa?\n"   // 5
    "the sea is salty because of minerals\n"                                     // 6
    " the Moon has moonquakes?\n"                                                // 7
    "the Moon has moonquakes? \n"                                                // 8
    "tabs\tare not allowed here?\n"                                              // 9
    "accents like caf\xc3\xa9 are refused?\n"                                    // 10
    "Octopuses have three hearts?\n"                                             // 11
    "exactly 17 chars?\n"                                                        // 12
    "now eighteen long?\n"                                                       // 13
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa?\r\n"  // 14
    "a short one?";                                                              // 15

TEST(TriviaList, RefusesEachKindOfFaultWithItsLine) {
    struct Expected {
        int line;
        std::string message;
    };
    const std::vector<Expected> expected = {
        {4, "too short (15 characters, at least 18)"},
        {5, "too long (70 characters, at most 69)"},
        {6, "does not end with \"?\""},
        {7, "starts with a space"},
        {8, "does not end with \"?\""},
        {8, "ends with a space"},
        {9, "character that is not printable ASCII at column 5"},
        {10, "character that is not printable ASCII at column 17"},
        {11, "repeats line 2"},
        {12, "too short (17 characters, at least 18)"},
        {15, "too short (12 characters, at least 18)"},
    };
    std::vector<TriviaProblem> problems;
    TriviaList list = TriviaList::fromText(kFixture, problems);

    // Fatal on a mismatch, because the loop indexes problems by positions in expected.
    ASSERT_EQ(problems.size(), expected.size()) << joined(problems);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].message);
        EXPECT_EQ(problems[i].line, expected[i].line);
        EXPECT_EQ(problems[i].message, expected[i].message);
    }
    EXPECT_EQ(problems[0].describe(), "line 4: too short (15 characters, at least 18)");
    // The good lines survive in file order; 18 and 69 characters are both allowed, and a
    // Windows line ending is not part of the sentence.
    EXPECT_EQ(list.sentences(),
              (std::vector<std::string>{"octopuses have three hearts?", "now eighteen long?",
                                        std::string(68, 'a') + "?"}));
}

TEST(TriviaList, PickCoversEveryEntryAndWrapsLargeDraws) {
    std::vector<TriviaProblem> problems;
    TriviaList list = TriviaList::fromText(
        "octopuses have three hearts?\nhoney keeps for a very long time?\n"
        "the Moon has moonquakes?\n",
        problems);
    ASSERT_EQ(list.size(), 3u);
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list.pick(i), list.sentences()[i]);
    // A draw past the end wraps by the remainder: 4 % 3 = 1, the second sentence.
    EXPECT_EQ(list.pick(4), list.sentences()[1]);
    EXPECT_EQ(TriviaList().pick(7), "");
}

TEST(TriviaList, GameLoadingLogsProblemsAndKeepsTheGoodLines) {
    const std::string path = testing::TempDir() + "trivia_fixture.txt";
    {
        // The enclosing block closes the stream, so the text is on disk before loadForGame opens
        // it.
        std::ofstream out(path, std::ios::binary);
        out << "octopuses have three hearts?\nno question mark at the end\n";
    }
    std::vector<std::string> logged;
    // Each line is copied, since a string_view may point at text that is gone after the call. The
    // capture being replaced is kept so it can be put back.
    auto previous = px::setLogCapture([&](std::string_view line) { logged.emplace_back(line); });

    TriviaList list = TriviaList::loadForGame(path);
    TriviaList missing = TriviaList::loadForGame(path + ".missing");
    TriviaList folder = TriviaList::loadForGame(testing::TempDir());

    // Restored before the first assertion: a failing ASSERT returns at once and would leave the
    // log calling a lambda whose vector no longer exists.
    px::setLogCapture(previous);
    std::remove(path.c_str());

    EXPECT_EQ(list.sentences(), std::vector<std::string>{"octopuses have three hearts?"});
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(folder.empty());
    // One message for the faulty line, then two each for the missing file and the folder: 1 + 2 +
    // 2 = 5.
    ASSERT_EQ(logged.size(), 5u);
    EXPECT_EQ(logged[0], "trivia " + path + ": line 2: does not end with \"?\"");
    EXPECT_EQ(logged[1], "trivia " + path + ".missing: cannot read " + path + ".missing");
    EXPECT_EQ(logged[2], "trivia " + path + ".missing: no usable sentences");
    EXPECT_NE(logged[3].find("cannot read"), std::string::npos) << logged[3];
    EXPECT_NE(logged[4].find("no usable sentences"), std::string::npos) << logged[4];
}

TEST(TriviaList, PanelWaitCountsTheShownTextIncludingTheLeadIn) {
    struct Case {
        std::size_t sentenceLength;
        double seconds;
    };
    // The values fit 1 second plus 0.05 for each shown character, with 13 characters for the
    // lead-in: a 60-character sentence shows 73, so 1 + 73 * 0.05 = 4.65.
    for (const Case& c : std::vector<Case>{{60, 4.65}, {18, 2.55}, {69, 5.1}, {27, 3.0}}) {
        const std::string sentence = std::string(c.sentenceLength - 1, 'a') + "?";
        SCOPED_TRACE(c.sentenceLength);
        EXPECT_DOUBLE_EQ(TriviaList::panelWaitSeconds(sentence), c.seconds);
        EXPECT_EQ(TriviaList::shownText(sentence), "Did you know " + sentence);
    }
}

}  // namespace
}  // namespace pondrix
