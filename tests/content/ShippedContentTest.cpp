// The documents shipped in assets/ must pass the validator with the theme word lists, and show
// the properties the game's content is built for.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "puzzle/BoardShape.h"
#include "puzzle/ContentValidator.h"
#include "shell/ThemeNames.h"
#include "tests/content/ShippedDocuments.h"

namespace pondrix {
namespace {

// Joins the messages one per line and stops after the 40th, so a document with hundreds of
// problems still gives a readable failure.
std::string describe(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (std::size_t i = 0; i < problems.size() && i < 40; ++i) out += problems[i].message + "\n";
    return out;
}

TEST(ShippedContent, WordListsCoverEveryThemeCleanly) {
    const auto& c = shipped::content();
    EXPECT_EQ(c.lists.themeCount(), ThemeNames::kCount);
    // front() needs a non-empty vector. googletest evaluates the streamed message only when the
    // check has failed, and then there is at least one problem to show.
    EXPECT_TRUE(c.listProblems.empty()) << c.listProblems.front();
}

TEST(ShippedContent, LevelDocumentPassesTheValidator) {
    const auto& c = shipped::content();
    // Fatal, because content() records a failed read and carries on, so the validator would
    // otherwise run on a document that did not load. Each test that reads a document repeats this
    // check, since tests can be run alone.
    ASSERT_TRUE(c.loadError.empty()) << c.loadError;
    ContentValidator validator(&c.lists);
    const auto problems = validator.validateLevels(c.levels);
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

TEST(ShippedContent, CompetitionDocumentPassesTheValidator) {
    const auto& c = shipped::content();
    ASSERT_TRUE(c.loadError.empty()) << c.loadError;
    ContentValidator validator(&c.lists);
    const auto problems = validator.validateCompetition(c.competition);
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

TEST(ShippedContent, BoardsGrowOverTheGameAndThemesSpreadEvenly) {
    const auto& c = shipped::content();
    ASSERT_TRUE(c.loadError.empty()) << c.loadError;
    std::vector<int> sizes;
    std::map<std::string, std::vector<int>> themeLevels;  // levels using each theme
    for (pugi::xml_node level : c.levels.document_element().children("level")) {
        // Taken before the push, so the index counts from 0 while the names count from 1: index 0
        // must be called Level#1.
        const int index = static_cast<int>(sizes.size());
        sizes.push_back(level.attribute("size").as_int());
        EXPECT_EQ(std::string(level.attribute("name").value()),
                  "Level#" + std::to_string(index + 1));
        // The index goes in once per game, so a theme used by two games of one level is entered
        // twice. The totals checked below therefore count games, not levels.
        for (pugi::xml_node game : level.children("game"))
            themeLevels[game.attribute("name").value()].push_back(index);
    }
    // Fatal on a wrong count: front() and back() need a non-empty vector, and the fifths below are
    // worked out for 225 levels.
    ASSERT_EQ(sizes.size(), 225u);
    EXPECT_EQ(sizes.front(), 4);
    EXPECT_EQ(sizes.back(), 99);
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
    std::set<int> shapesUsed(sizes.begin(), sizes.end());
    EXPECT_EQ(shapesUsed.size(), BoardShape::all().size());

    // Every theme is used, about equally often, and in every fifth of the game.
    EXPECT_EQ(themeLevels.size(), static_cast<std::size_t>(ThemeNames::kCount));
    for (const auto& [theme, levels] : themeLevels) {
        EXPECT_GE(levels.size(), 29u) << theme;
        EXPECT_LE(levels.size(), 31u) << theme;
        std::set<int> fifths;
        // Integer division numbers the fifths 0 to 4: levels 0 to 44 give 0, level 45 gives 225 /
        // 225 = 1, and level 224 gives 1120 / 225 = 4.
        for (int l : levels) fifths.insert(l * 5 / 225);
        EXPECT_EQ(fifths.size(), 5u) << theme;
    }
}

TEST(ShippedContent, CompetitionHasEnoughGamesWithThemesSpread) {
    const auto& c = shipped::content();
    ASSERT_TRUE(c.loadError.empty()) << c.loadError;
    std::map<std::string, int> uses;
    std::string previous;
    int games = 0;
    for (pugi::xml_node game : c.competition.document_element().children("game")) {
        const std::string theme = game.attribute("name").value();
        ++uses[theme];
        // Only neighbours are compared, so a theme may return after one other game. The number in
        // the message counts from 0, as games is raised afterwards.
        EXPECT_NE(theme, previous) << "game " << games;
        previous = theme;
        ++games;
    }
    EXPECT_GE(games, 300);
    EXPECT_EQ(uses.size(), static_cast<std::size_t>(ThemeNames::kCount));
    const auto [least, most] = std::minmax_element(
        uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // A difference of one allows for a total that does not divide evenly by the number of themes.
    EXPECT_LE(most->second - least->second, 1);
}

}  // namespace
}  // namespace pondrix
