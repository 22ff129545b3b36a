#pragma once
// Builds the game's two puzzle documents from the theme word lists: the level data document
// (levels of ten quests of ten different themes, boards growing from the smallest shape to the
// full 7x9 matrix) and the competition data document (games on the size-42 board). Themes and
// words are spread evenly over the content, and every puzzle's seed is derived from the base
// seed and its place, so the same seed always rebuilds the same documents.
//
// The builder keeps to the content rules (ContentRules): in every player's order no theme
// follows itself and no word comes back within the gap; no word is used in more quests than
// the cap, the competition included when both documents come from one builder; the first levels
// use the commonest words; and difficulty keeps rising to the end (longer and slightly rarer
// words, fewer words in straight lines).

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "puzzle/ContentRules.h"
#include "puzzle/PlayExplorer.h"
#include "puzzle/PuzzleGenerator.h"

namespace pondrix {

class WordLists;

/// How the puzzles of one board size came out.
struct ShapeStats {
    int size = 0;     ///< the board size (positions)
    int puzzles = 0;  ///< puzzles built for it
    int single = 0;   // every word traceable only where it lies
    int safe = 0;     // other tracings exist but none strands the player
    int risky = 0;    // some order of play strands the player
};

/// Tally of the puzzles built, by board size (smallest first).
struct ContentStats {
    std::vector<ShapeStats> shapes;  ///< one entry per board size built

    /// Counts one puzzle.
    void add(int size, TracingVerdict verdict);
    /// Totals over every size.
    ShapeStats total() const;
};

/// Builds the level data and competition documents from the theme word lists.
class ContentBuilder {
public:
    /// Levels of the shipped game: 45 groups of five.
    static constexpr int kLevelCount = 225;
    /// Games of the shipped competition document: four of each theme.
    static constexpr int kCompetitionGames = 300;

    /// A builder drawing on `lists` (which must outlive it) from `seed`, keeping to `rules`.
    ContentBuilder(const WordLists& lists, std::uint32_t seed, ContentRules rules = {},
                   GeneratorOptions options = {});

    /// The board size of every level: the first six levels climb through the small shapes, then
    /// each group 6-10, 11-15, ... of the per-player order takes one size, growing to the full
    /// 7x9 board; levels past 220 keep the full board. Every shape appears once levelCount
    /// reaches 221.
    static std::vector<int> levelSizes(int levelCount);

    /// Builds the level data document into `out`. Returns false with the reason in `error`
    /// when the lists cannot fill a level (fewer than ten themes fit its board).
    bool buildLevels(pugi::xml_document& out, std::string& error, int levelCount = kLevelCount);

    /// Builds the competition data document into `out`. After buildLevels on the same builder
    /// the words used by the levels count towards the cap on uses.
    bool buildCompetition(pugi::xml_document& out, std::string& error,
                          int games = kCompetitionGames);

    /// The tally of every puzzle built so far.
    const ContentStats& stats() const { return stats_; }

private:
    // Where a word is used: quests so far and the levels that hold it.
    struct WordUse {
        int quests = 0;
        std::vector<int> levels;
    };

    // The theme's words that a quest may take: not in `exclude`, under the cap on uses, outside
    // the gap of earlier uses (level -1: no gap, the competition), common enough for the level.
    std::vector<WordCandidate> candidatesFor(int theme,
                                             const std::vector<std::string_view>& exclude,
                                             int level, int levelCount) const;
    // Generator tuning for a level at `progress` (0 at the first level, 1 at the last).
    GeneratorOptions optionsFor(double progress) const;
    void countUses(int theme, const GeneratedPuzzle& puzzle, int level);

    const WordLists& lists_;
    std::uint32_t seed_;
    ContentRules rules_;
    GeneratorOptions options_;
    std::unordered_map<std::string_view, WordUse> uses_;
    std::unordered_map<std::string_view, int> themesListing_;  // themes whose list holds a word
    ContentStats stats_;
};

}  // namespace pondrix
