/*
 * Checks a record of revealed hint letters kept as text, with one comma list per word and bars
 * between the lists. Repair first fits the text to the quest's words, then target picks the next
 * letter to show and reveal writes it back, so repeated calls walk through the letters until
 * target gives none. The tables run that path with full, short, overlong and mismatched lists, and
 * the last two tests call reveal directly on literal records to pin the written text.
 */
#include <gtest/gtest.h>

#include "puzzle/HintRecord.h"

namespace pondrix {
namespace {

/// Every target the record gives, in order, revealing each one, until none is left.
std::vector<HintTarget> revealAll(HintRecord& r, const std::vector<std::string>& words,
                                  const std::vector<bool>& found) {
    std::vector<HintTarget> order;
    // The cap ends the loop even if reveal fails to mark its letter and target keeps giving the
    // same one; the order then holds 100 entries and the comparison fails.
    for (int guard = 0; guard < 100; ++guard) {
        HintTarget t = r.target(words, found);
        if (!t.valid()) break;
        order.push_back(t);
        r.reveal(t, words);
    }
    return order;
}

TEST(HintRecord, RevealsTheEarliestLetterPositionOverTheUnfoundWords) {
    struct Case {
        const char* what;
        std::vector<std::string> words;
        std::string record;
        std::vector<bool> found;
        std::vector<HintTarget> order;
    };
    // Targets are word index, then letter index. The search goes by letter index first, so with
    // CAT and HORSE it gives 0,0 and 1,0 before 0,1, and from letter 3 on only HORSE is left.
    const std::vector<Case> cases = {
        {"first letters of all words, then second letters, ...",
         {"CAT", "HORSE"},
         "-1",
         {false, false},
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4}}},
        {"a found word is left out",
         {"CAT", "HORSE", "OX"},
         "-1",
         {false, true, false},
         {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}}},
        {"revealed letters are passed over",
         {"CAT", "HORSE"},
         "1,0,0|1,1,0,0,0",
         {false, false},
         {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4}}},
        {"a short list counts its missing letters as not revealed",
         {"CAT", "HORSE"},
         "0|0,0,0,0,0",
         {false, false},
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4}}},
        {"entries past a word's end are ignored",
         {"OX", "CAT"},
         "1,1,0,0|0,0,0",
         {false, false},
         {{1, 0}, {1, 1}, {1, 2}}},
        {"an entry that is neither 0 nor 1 counts as revealed",
         {"CAT"},
         "0,x,0",
         {false},
         {{0, 0}, {0, 2}}},
        {"nothing left", {"CAT"}, "1,1,1", {false}, {}},
        {"every word found", {"CAT", "OX"}, "-1", {true, true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HintRecord r(c.record);
        r.repair(c.words, true);
        EXPECT_EQ(revealAll(r, c.words, c.found), c.order);
        // revealAll took the record by reference, so the same record is used up here and must
        // answer with the 99,99 value that stands for no target.
        EXPECT_FALSE(r.target(c.words, c.found).valid());
        EXPECT_EQ(r.target(c.words, c.found), (HintTarget{99, 99}));
    }
}

TEST(HintRecord, RepairBringsTheRecordIntoShape) {
    struct Case {
        const char* what;
        std::string record;
        bool checkCount;
        std::string repaired;
    };
    const std::vector<std::string> words{"CAT", "HORSE"};
    const std::vector<Case> cases = {
        {"nothing recorded becomes all zeros", "-1", true, "0,0,0|0,0,0,0,0"},
        {"a good record is kept", "1,0,0|0,0,1,0,0", true, "1,0,0|0,0,1,0,0"},
        {"another number of words is forgotten", "1,1,1", true, "0,0,0|0,0,0,0,0"},
        {"three parts for two words are forgotten", "1|1|1", true, "0,0,0|0,0,0,0,0"},
        {"a short list is kept as written", "1|0,0", true, "1|0,0"},
        {"without the count check a mismatch is kept", "1,1,1", false, "1,1,1"},
        {"without the count check nothing recorded still becomes zeros", "-1", false,
         "0,0,0|0,0,0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HintRecord r(c.record);
        // The return value tells whether the text changed: "-1" becomes zeros and gives true,
        // while "1|0,0" stays and gives false.
        EXPECT_EQ(r.repair(words, c.checkCount), c.repaired != c.record);
        EXPECT_EQ(r.text(), c.repaired);
    }
}

TEST(HintRecord, RevealWritesTheSameFormat) {
    const std::vector<std::string> words{"CAT", "HORE"};
    HintRecord r("0,0,0|0,0,0,0");
    r.reveal({1, 2}, words);
    r.reveal({0, 0}, words);
    EXPECT_EQ(r.text(), "1,0,0|0,0,1,0");
    EXPECT_TRUE(r.revealed(1, 2));
    EXPECT_FALSE(r.revealed(1, 3));
    EXPECT_FALSE(r.revealed(5, 0));
    // Targets off the record change nothing.
    r.reveal({7, 0}, words);
    r.reveal({0, 9}, words);
    r.reveal({}, words);
    EXPECT_EQ(r.text(), "1,0,0|0,0,1,0");
}

TEST(HintRecord, RevealingPastAShortListGrowsItToTheLetter) {
    const std::vector<std::string> words{"CAT", "HORSE"};
    HintRecord r("1|0,0");
    // HORSE has two entries, so writing letter 3 first fills entry 2 with 0 and stops at four
    // entries, not at the word's five.
    r.reveal({1, 3}, words);
    EXPECT_EQ(r.text(), "1|0,0,0,1") << "the skipped letter stays unrevealed";
    r.reveal({0, 2}, words);
    EXPECT_EQ(r.text(), "1,0,1|0,0,0,1");
    r.reveal({1, 5}, words);
    EXPECT_EQ(r.text(), "1,0,1|0,0,0,1") << "HORSE has no sixth letter";
}

}  // namespace
}  // namespace pondrix
