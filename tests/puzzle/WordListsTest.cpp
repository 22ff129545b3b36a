/*
 * Checks how word lists grouped by theme are built from text, either one list at a time or from a
 * folder. The first line of a list names its theme, and the words below it are stored under that
 * name. Faults are appended to a vector as "file:line: message", so a list can load and still
 * report problems.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "puzzle/WordLists.h"

namespace pondrix {
namespace {

// Matches on a substring, so a test can fix the file, line and key phrase without repeating the
// whole message.
bool mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& p : problems) {
        if (p.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(WordLists, ReadsAListSkippingCommentsAndReportingBadLines) {
    WordLists lists;
    std::vector<std::string> problems;
    const std::string text =
        "# Animals\r\n"
        "BEAR\r\n"
        "\n"
        "# big cats\n"
        "LION\n"
        "  TIGER  \n"
        "lynx\n"
        "SEA LION\n"
        "BEAR\n";
    ASSERT_TRUE(lists.addListText(text, "01_Animals.txt", problems));
    EXPECT_TRUE(lists.hasTheme("Animals"));
    EXPECT_FALSE(lists.hasTheme("Birds"));
    const auto words = lists.wordsOf("Animals");
    EXPECT_EQ(std::vector<std::string>(words.begin(), words.end()),
              (std::vector<std::string>{"BEAR", "LION", "TIGER"}));
    EXPECT_TRUE(lists.contains("Animals", "LION"));
    EXPECT_FALSE(lists.contains("Animals", "LYNX"));
    EXPECT_FALSE(lists.contains("Birds", "LION"));
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_TRUE(
        mentions(problems, "01_Animals.txt:7: \"lynx\" is not a word in the capitals A to Z"));
    EXPECT_TRUE(mentions(problems, "01_Animals.txt:8: \"SEA LION\""));
    EXPECT_TRUE(mentions(problems, "01_Animals.txt:9: \"BEAR\" is listed already at line 2"));
}

TEST(WordLists, RefusesAListWithoutAKnownThemeHeading) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"# Dinosaurs\nTREX\n", "x.txt:1: the first line must be"},
        {"BEAR\nLION\n", "x.txt:1: the first line must be"},
        {"# animals\nBEAR\n", "x.txt:1: the first line must be"},
        {"\n\n", "no theme heading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WordLists lists;
        std::vector<std::string> problems;
        EXPECT_FALSE(lists.addListText(c.text, "x.txt", problems));
        EXPECT_TRUE(mentions(problems, c.expected));
        // A refused list must leave nothing behind, not even an empty theme.
        EXPECT_EQ(lists.themeCount(), 0);
    }
}

TEST(WordLists, LoadsEveryTextFileOfAFolder) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "pondrix_wordlists";
    // Clears what an interrupted earlier run may have left, since extra files here would change
    // the counts below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "02_Birds.txt") << "# Birds\nROBIN\nWREN\n";
    std::ofstream(folder / "51_Valentines_Day.txt") << "# Valentine's Day\nROSE\nHEART\n";
    // Repeats a theme that 02_Birds.txt already brought in. That is reported as a problem, yet OWL
    // is added beside WREN, and the theme count stays at 2.
    std::ofstream(folder / "03_Extra_Birds.txt") << "# Birds\nOWL\n";
    // Only the .txt files are read; if this one were, the theme Animals would appear.
    std::ofstream(folder / "notes.md") << "# Animals\nNOT LOADED\n";

    std::vector<std::string> problems;
    const WordLists lists = WordLists::loadFolder(folder, problems);
    EXPECT_EQ(lists.themeCount(), 2);
    EXPECT_TRUE(lists.contains("Valentine's Day", "HEART"));
    EXPECT_TRUE(lists.contains("Birds", "OWL"));
    EXPECT_TRUE(lists.contains("Birds", "WREN"));
    EXPECT_FALSE(lists.hasTheme("Animals"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(mentions(problems, "03_Extra_Birds.txt:1: theme \"Birds\" already has a list"));

    std::vector<std::string> missing;
    // A folder that does not exist gives an empty result and a reported problem, not an exception.
    const WordLists none = WordLists::loadFolder(folder / "absent", missing);
    EXPECT_EQ(none.themeCount(), 0);
    EXPECT_TRUE(mentions(missing, "cannot read the folder"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pondrix
