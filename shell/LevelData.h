#pragma once
// The level data document: the shipped levels in playing order, each with a `name`, a board
// `size` and ten quests (`game` with a theme `name` and the solution string as text). After
// loading it is rearranged once for the player (scrambleWords) and then only read.

#include <array>
#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

/// Holds the level data document and reads levels and quests by index.
class LevelData {
public:
    /// Quests per level.
    static constexpr std::size_t kGamesPerLevel = 10;
    /// The ten fixed permutations: entry k of row p is the offset within a group of five
    /// levels that the quests of offset k move to.
    static constexpr std::array<std::array<int, 5>, 10> kPermutations{{
        {0, 1, 2, 3, 4},
        {0, 2, 3, 4, 1},
        {0, 4, 3, 1, 2},
        {4, 1, 0, 3, 2},
        {1, 4, 3, 0, 2},
        {2, 1, 0, 4, 3},
        {2, 3, 0, 1, 4},
        {3, 4, 0, 1, 2},
        {3, 1, 0, 4, 2},
        {4, 3, 2, 1, 0},
    }};
    /// The first level that takes part in the per-player order, and the last one.
    static constexpr std::size_t kFirstMovingLevel = 6;
    static constexpr std::size_t kLastMovingLevel = 220;

    /// Starts empty; parse() fills it.
    LevelData() = default;
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    /// Replaces the document with the one in text. Refused (the current document stays) when
    /// the text is not XML, the root has no `level` children, or a level lacks `name`, a
    /// whole-number `size`, or exactly ten `game` children with a `name`; reason then names
    /// the level index and the fault.
    bool parse(std::string_view text, std::string& reason);

    /// The document, for readers that walk it themselves. The level elements must not be
    /// added or removed through it: their positions are cached.
    const pugi::xml_document& document() const { return doc_; }
    /// The root element holding the levels.
    pugi::xml_node root() const { return doc_.document_element(); }

    /// The number of levels.
    std::size_t levelCount() const { return levels_.size(); }
    /// The level at index i, or a null node.
    pugi::xml_node level(std::size_t i) const {
        return i < levels_.size() ? levels_[i] : pugi::xml_node();
    }
    /// Quest q of level i, or a null node.
    pugi::xml_node game(std::size_t i, std::size_t q) const;
    /// The level's display name: the second "#"-separated field of its `name`; empty when
    /// the name has no second field or the index is out of range.
    std::string displayName(std::size_t levelIndex) const;

    /// The permutation for a player: the first character of the player id read as a digit
    /// (0 to 9); anything else, an empty id and every test build give 0.
    static int permutationFor(std::string_view playerId, bool testMode);
    /// Rearranges the quests of each group of five levels from level 6 to level 220 by
    /// permutation p (0 to 9; others are ignored). Groups that reach past the last level are
    /// left alone; levels keep their own attributes, only their `game` children move.
    void scrambleWords(int p);

private:
    /// Moves the quests of the five levels starting at groupStart by the permutation.
    void switchElements(std::size_t groupStart, const std::array<int, 5>& permutation);

    pugi::xml_document doc_;
    std::vector<pugi::xml_node> levels_;
};

}  // namespace pondrix
