/*
 * Builds level and competition documents from small word lists and judges them with the validator
 * and the content review. A builder takes lists, a seed and optional rules, and fills an XML
 * document or reports an error. The fixture lists are too small for the usual limits on repeated
 * words, so the level tests lift those limits and check form and theme order instead. Failure
 * output comes from the builder's error text or from the messages of the problems found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "puzzle/Blocklist.h"
#include "puzzle/ContentBuilder.h"
#include "puzzle/ContentReview.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/WordCommonness.h"
#include "tests/puzzle/FixtureWords.h"

namespace pondrix {
namespace {

// Serialises the whole document, so two builds can be compared as strings, attributes and order
// included.
std::string text(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// Stops after 20 messages, so a badly broken document doesn't flood the test output.
std::string describe(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (std::size_t i = 0; i < problems.size() && i < 20; ++i) out += problems[i].message + "\n";
    return out;
}

TEST(ContentBuilder, LevelSizesGrowByGroupsThroughEveryShape) {
    for (int count : {225, 250, 400}) {
        SCOPED_TRACE(count);
        const std::vector<int> sizes = ContentBuilder::levelSizes(count);
        ASSERT_EQ(sizes.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(sizes.front(), 4);
        EXPECT_EQ(sizes.back(), 99);
        EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
        EXPECT_EQ(std::set<int>(sizes.begin(), sizes.end()).size(), BoardShape::all().size());
        // From level 6 on, sizes change once every five levels: the first group is levels 6 to 10
        // and the last 216 to 220, which still fits the smallest count of 225. Levels 0 to 5 are
        // outside this pattern.
        for (int start = 6; start <= 216; start += 5) {
            for (int k = 1; k < 5; ++k)
                EXPECT_EQ(sizes[start + k], sizes[start]) << "level " << start + k;
        }
    }
    // Twelve levels are too few for the full progression, so here each size merely has to belong
    // to a known shape.
    for (int size : ContentBuilder::levelSizes(12)) EXPECT_NE(BoardShape::forSize(size), nullptr);
}

TEST(ContentBuilder, BuildsAValidLevelDocumentFromTheLists) {
    // Ten small lists cannot hold a whole game under the cap on repeats and the gap between
    // uses; this case is about the documents' form.
    const WordLists lists = fixture::wordLists();
    ContentRules rules;
    // Zero lifts a limit: no cap on the uses of a word and no required distance between them.
    rules.maxUses = 0;
    rules.minGap = 0;
    ContentBuilder builder(lists, 7, rules);
    pugi::xml_document doc;
    std::string error;
    ASSERT_TRUE(builder.buildLevels(doc, error)) << error;
    ContentValidator validator(&lists);
    const auto problems = validator.validateLevels(doc);
    EXPECT_TRUE(problems.empty()) << describe(problems);
    // 225 levels of ten quests each.
    EXPECT_EQ(builder.stats().total().puzzles, 2250);
}

TEST(ContentBuilder, CompetitionIsValidRepeatableAndTakesThemesInTurn) {
    const WordLists lists = fixture::wordLists();
    pugi::xml_document first;
    pugi::xml_document again;
    pugi::xml_document other;
    std::string error;
    // Each build gets a fresh builder, so equal output for seed 3 comes from the seed and not from
    // state left by an earlier build. Seed 4 shows that the seed matters at all.
    ASSERT_TRUE(ContentBuilder(lists, 3).buildCompetition(first, error, 30)) << error;
    ASSERT_TRUE(ContentBuilder(lists, 3).buildCompetition(again, error, 30)) << error;
    ASSERT_TRUE(ContentBuilder(lists, 4).buildCompetition(other, error, 30)) << error;
    EXPECT_EQ(text(first), text(again));
    EXPECT_NE(text(first), text(other));

    ContentValidator validator(&lists);
    const auto problems = validator.validateCompetition(first);
    EXPECT_TRUE(problems.empty()) << describe(problems);
    // Thirty games over the ten fixture themes, taken in turn, give three games to each theme.
    std::map<std::string, int> uses;
    for (pugi::xml_node game : first.document_element().children("game"))
        ++uses[game.attribute("name").value()];
    EXPECT_EQ(uses.size(), fixture::themeWords().size());
    for (const auto& [theme, n] : uses) EXPECT_EQ(n, 3) << theme;
}

TEST(ContentBuilder, NoThemeFollowsItselfInAnyPlayersOrder) {
    // Thirty levels of the ten small lists: every theme comes in every level, so only the order
    // of the quests keeps themes apart at level boundaries. Thirty words a theme cannot wait out
    // the gap between uses on these boards; the shipped content's review holds that rule.
    const WordLists lists = fixture::wordLists();
    // The same rules go to the builder and to the review, so the content is judged by the limits
    // it was built under.
    ContentRules rules;
    rules.maxUses = 0;
    rules.minGap = 0;
    ContentBuilder builder(lists, 11, rules);
    pugi::xml_document levels;
    pugi::xml_document none;
    std::string error;
    ASSERT_TRUE(builder.buildLevels(levels, error, 30)) << error;
    const Blocklist blocklist;
    const WordCommonness commonness;
    const auto review = ContentReview(lists, blocklist, commonness, rules).review(levels, none);
    // Rules are looked up by name in the review's result. The assertion on the iterator makes a
    // renamed rule fail here instead of being skipped. The outcome of rules not listed isn't
    // examined.
    for (const char* name :
         {"themes in every order", "word gap in every order", "repeats", "word families"}) {
        const auto rule = std::find_if(review.begin(), review.end(),
                                       [&](const ReviewRule& r) { return r.name == name; });
        ASSERT_NE(rule, review.end()) << name;
        EXPECT_TRUE(rule->passed) << name << ": " << rule->figure;
    }
}

// Three words can't fill the first board, so the build has to fail at once and name level 0 in its
// error.
TEST(ContentBuilder, RefusesListsThatCannotFillALevel) {
    WordLists lists;
    const std::vector<std::string_view> few = {"BEAR", "LION", "WOLF"};
    lists.addWords("Animals", few);
    pugi::xml_document doc;
    std::string error;
    EXPECT_FALSE(ContentBuilder(lists, 1).buildLevels(doc, error));
    EXPECT_NE(error.find("level 0"), std::string::npos) << error;
}

}  // namespace
}  // namespace pondrix
