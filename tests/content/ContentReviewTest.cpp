// The editorial rules: the shipped content keeps every one of them, and each rule catches the
// fault it is for.

#include <gtest/gtest.h>

#include "puzzle/Blocklist.h"
#include "puzzle/BoardShape.h"
#include "puzzle/ContentReview.h"
#include "puzzle/FirstWords.h"
#include "puzzle/PlayerOrder.h"
#include "puzzle/TracingCounter.h"
#include "puzzle/TriviaList.h"
#include "puzzle/TriviaTopics.h"
#include "puzzle/WordCommonness.h"
#include "puzzle/WordFamily.h"
#include "tests/content/ShippedDocuments.h"

namespace pondrix {
namespace {

TEST(ContentReview, ShippedContentKeepsEveryRule) {
    const auto& c = shipped::content();
    // Nothing below means much if the documents failed to load, so this stops the test with the
    // load error.
    ASSERT_TRUE(c.loadError.empty()) << c.loadError;
    std::vector<std::string> problems;
    const std::string root = PONDRIX_SOURCE_DIR;
    const Blocklist blocklist = Blocklist::fromFile(root + "/assets/blocked_words.txt", problems);
    const WordCommonness commonness =
        WordCommonness::fromFile(root + "/assets/commonness.txt", problems);
    const FirstWords firstWords = FirstWords::fromFile(root + "/assets/first_words.txt", problems);
    // The three loaders share one list of problems, so a single check covers them. The message is
    // evaluated only on failure, when front() has an element to return.
    ASSERT_TRUE(problems.empty()) << problems.front();
    // A nearly empty blocklist would let its rule pass without testing anything.
    ASSERT_GT(blocklist.words().size(), 100u);
    const auto rules =
        ContentReview(c.lists, blocklist, commonness).review(c.levels, c.competition);
    // The number of rules is fixed here, so adding or removing one in the review means changing
    // this line too.
    ASSERT_EQ(rules.size(), 10u);
    // EXPECT lets the loop go on after a failing rule, so one run lists the faults of all of them.
    for (const ReviewRule& rule : rules) {
        std::string faults;
        for (const std::string& f : rule.faults) faults += "\n  " + f;
        EXPECT_TRUE(rule.passed) << rule.name << ": " << rule.figure << faults;
        EXPECT_FALSE(rule.figure.empty()) << rule.name;
    }
}

TEST(ContentReview, WordFamiliesAreToldApart) {
    struct Case {
        std::string_view a, b;
        bool related;
    };
    // A shared beginning is not enough to be related: CAR and CARD stay apart, and so do SNOW and
    // SNOWMAN, while changes inside the word such as MOUSE and MICE count.
    const Case cases[] = {
        {"CAT", "CATS", true},     {"BERRY", "BERRIES", true}, {"WOLF", "WOLVES", true},
        {"KNIFE", "KNIVES", true}, {"MOUSE", "MICE", true},    {"BAKE", "BAKING", true},
        {"BAKE", "BAKER", true},   {"SWIM", "SWIMMER", true},  {"FIREMAN", "FIREMEN", true},
        {"BUS", "BUSES", true},    {"CAR", "CARD", false},     {"BEAR", "BEARD", false},
        {"HAT", "HATE", false},    {"PLAN", "PLANE", false},   {"SNOW", "SNOWMAN", false},
    };
    for (const Case& c : cases) {
        // The relation must hold the same way in both directions, so each pair is asked twice.
        EXPECT_EQ(WordFamily::related(c.a, c.b), c.related) << c.a << " " << c.b;
        EXPECT_EQ(WordFamily::related(c.b, c.a), c.related) << c.b << " " << c.a;
    }
}

// A size-4 board (row 0: three tiles, row 1: one) holding one word laid along `path`.
struct OneWordBoard {
    std::string word;
    // Holds one board position for each letter of the word. It must not be shorter than the word,
    // since blockedOn indexes it by letter.
    std::vector<int> path;
};

// Puts the letters on the board and also passes the word with its path, because findOnBoard needs
// the path to tell a run of the word's own tiles from other tracings. Returns nothing when no
// blocked word counts.
std::optional<BlockedTracing> blockedOn(const Blocklist& list, const OneWordBoard& b) {
    const BoardShape& shape = *BoardShape::forSize(4);
    TracingCounter counter(shape);
    for (std::size_t k = 0; k < b.word.size(); ++k) counter.setLetter(b.path[k], b.word[k]);
    const LaidWord laid{b.word, b.path};
    return list.findOnBoard(counter, std::span<const LaidWord>(&laid, 1));
}

TEST(ContentReview, BlockedWordsAreFoundOnAnyPathButARunOfOneWord) {
    std::vector<std::string> problems;
    const Blocklist list = Blocklist::fromText("# test\nRAP\nTAR\nnot a word\n", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("line 4"), std::string::npos);
    // Positions 0, 1, 2 are row 0 and 3 is row 1, column 1, which touches all three.
    // "TRAP" laid 0-1-2-3: RAP is a run of the word's own tiles in order, so it may stay.
    EXPECT_FALSE(blockedOn(list, {"TRAP", {0, 1, 2, 3}}));
    // "PART" laid 0-1-2-3 holds RAP only backwards (2-1-0) and TAR across its tiles out of
    // order (3-1-2): both count, the first in the list is reported.
    const auto found = blockedOn(list, {"PART", {0, 1, 2, 3}});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->word, "RAP");
}

TEST(ContentReview, TriviaTopicsAreTheFirstWordsThatNameASubject) {
    struct Case {
        std::string_view sentence, topic;
    };
    // The expected topic is upper case without a possessive ending. Words that name no subject are
    // passed over: "Mount" gives way to EVEREST, and "a year on" to MERCURY.
    const Case cases[] = {
        {"octopuses have three hearts?", "OCTOPUSES"},
        {"a giraffe's tongue can be about 50 centimeters long?", "GIRAFFE"},
        {"Mount Everest is the highest mountain above sea level?", "EVEREST"},
        {"the word \"robot\" comes from a Czech word for forced work?", "ROBOT"},
        {"there are more chickens on Earth than people?", "CHICKENS"},
        {"a year on Mercury lasts only 88 Earth days?", "MERCURY"},
    };
    for (const Case& c : cases) EXPECT_EQ(TriviaTopics::topicOf(c.sentence), c.topic);
    const std::vector<std::string> list = {"an octopus has blue blood?",
                                           "octopuses have three hearts?",
                                           "koalas sleep for around 20 hours a day?"};
    // Singular and plural fall into one topic, so three sentences give two topics, with OCTOPUS
    // holding two of the sentences.
    const auto topics = TriviaTopics::count(list);
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics.front().topic, "OCTOPUS");
    EXPECT_EQ(topics.front().sentences, 2);
}

TEST(ContentReview, EveryOrderMovesLevelsOnlyWithinTheirGroup) {
    const int count = 225;
    for (int p = 0; p < PlayerOrder::kOrders; ++p) {
        // Levels 0 and 5 come before the first group, which is 6 to 10. With 225 levels the last
        // full group is 216 to 220, so 221 to 224 are too few for another and stay in place.
        for (int level : {0, 5, 221, 224})
            EXPECT_EQ(PlayerOrder::levelPosition(level, p, count), level);
    }
    // Order 7 sends the quests of level 6 to level 9 and those of 10 to level 8.
    EXPECT_EQ(PlayerOrder::levelPosition(6, 7, count), 9);
    EXPECT_EQ(PlayerOrder::levelPosition(10, 7, count), 8);
    // A level has ten quests, so quest 3 of level 10, which order 7 moves to level 8, lands at 8 *
    // 10 + 3 = 83.
    EXPECT_EQ(PlayerOrder::questPosition(10, 3, 7, count), 83);
    // Levels 10 and 11 are neighbours in the shipped order; 6 and 10 meet under order 3.
    EXPECT_EQ(PlayerOrder::closestLevels(10, 11, count), 1);
    EXPECT_EQ(PlayerOrder::closestLevels(6, 10, count), 1);
    // Groups of five start at level 6, so level 13 belongs to 11 to 15.
    EXPECT_EQ(PlayerOrder::groupStart(13, count), 11);
}

TEST(ContentReview, FirstWordsAreReadByThemeAndFaultsNamedByLine) {
    std::vector<std::string> problems;
    const FirstWords words = FirstWords::fromText(
        "# comment\nAnimals: DOG CAT\nNo Theme: X\nAnimals: COW\nBirds OWL\nFish: COD eel\n",
        problems);
    // The count is asserted first because the next lines index the problems.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("line 3"), std::string::npos);
    EXPECT_NE(problems[1].find("line 4"), std::string::npos);
    EXPECT_NE(problems[2].find("line 5"), std::string::npos);
    EXPECT_NE(problems[3].find("line 6"), std::string::npos);
    const int animals = ThemeNames::indexOf("Animals");
    EXPECT_TRUE(words.contains(animals, "CAT"));
    // A repeated theme line is refused as a whole and not merged into the first one. By contrast,
    // the lower-case word on the Fish line costs only itself, and COD is kept.
    EXPECT_FALSE(words.contains(animals, "COW"));
    EXPECT_TRUE(words.contains(ThemeNames::indexOf("Fish"), "COD"));
    // The words come back in alphabetical order, not in the order of the text.
    EXPECT_EQ(words.wordsAt(animals), (std::vector<std::string>{"CAT", "DOG"}));
}

TEST(ContentReview, CommonnessTableReadsBackWhatItWrites) {
    WordCommonness table;
    table.set("CAT", 10);
    table.set("COLOUR", 20, true);
    std::vector<std::string> problems;
    // The two bad lines are appended straight to the written table, so text() must end with a line
    // break or the first would run into the last entry. Each is reported once, and the good
    // entries before them survive.
    const WordCommonness back =
        WordCommonness::fromText(table.text() + "BAD 33\nlower 10\n", problems);
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_EQ(back.sizeOf("CAT"), 10);
    EXPECT_TRUE(back.british("COLOUR"));
    // An unlisted word has a size value of its own, so callers can tell it from a listed one
    // without calling knows().
    EXPECT_EQ(back.sizeOf("ZEBRA"), WordCommonness::kUnlisted);
    EXPECT_FALSE(back.knows("ZEBRA"));
}

}  // namespace
}  // namespace pondrix
