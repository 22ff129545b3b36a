#pragma once
// Checks the shipped puzzle documents: the level data document (levels of ten quests) and the
// competition data document (games on the size-42 board). Every fault is collected as one
// message that says where it is (level index and display name, quest index and theme) and what
// is wrong, so a damaged document can be logged precisely instead of breaking the game.
//
// The game runs it when it loads the level data, so it works on the parsed document in place and
// reuses its scratch storage: checking a sound document allocates next to nothing.

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/BoardShape.h"
#include "puzzle/SolutionString.h"

namespace pondrix {

class WordLists;

/// What is wrong; one kind per rule, so callers and tests can tell faults apart.
enum class ContentFault {
    Document,          // no root element, the wrong kind of document, or no games at all
    LevelCount,        // fewer levels than the per-player order reaches, or not groups of five
    LevelName,         // a level name without its display name (second "#" field)
    UnknownSize,       // a size that is not a number or selects no board shape
    GroupSize,         // a level whose size differs from the others of its group of five
    QuestCount,        // a level without exactly ten quests
    UnknownTheme,      // a quest or game whose theme is not in the theme names list
    RepeatedTheme,     // two quests of one level with the same theme
    Malformed,         // a solution string that cannot be read
    OffBoard,          // a coordinate that is not a position of the board shape
    PositionTwice,     // a board position named by more than one letter
    PositionUnnamed,   // a board position that no letter names
    NotNeighbours,     // consecutive letters of a word on positions that do not touch
    WordTwiceInQuest,  // the same word twice in one puzzle
    WordNotInList,     // a word missing from its theme's word list
    WordTwiceInLevel,  // the same word in two quests of one level
};

/// One fault of a document.
struct ContentProblem {
    ContentFault fault = ContentFault::Document;  ///< what kind of fault it is
    /// Level index counted from 0; -1 for a competition game or a fault of the whole document.
    int level = -1;
    /// Quest index (or competition game index) counted from 0; -1 for a fault of a whole level.
    int quest = -1;
    /// The complete line, e.g. `level 12 ("13"), quest 3 ("Animals"): word 1 "CAT": letters 0
    /// and 1 at 2x2 and 4x4 are not neighbours`.
    std::string message;
};

/// Where a single puzzle sits, for the messages of checkPuzzle.
struct PuzzleLocation {
    /// Level index, or -1 for a competition game.
    int level = -1;
    /// The level's display name (level documents only).
    std::string_view levelName;
    /// Quest index within the level, or the game's index in a competition document.
    int quest = -1;
    /// The theme name as written in the document.
    std::string_view theme;
};

/// Checks the shipped puzzle documents and collects every fault it finds.
class ContentValidator {
public:
    /// Levels the per-player order reaches (indices 0 to 220).
    static constexpr int kMinimumLevels = 221;
    /// Quests of every level.
    static constexpr int kQuestsPerLevel = 10;
    /// Board size of every competition game.
    static constexpr int kCompetitionSize = 42;

    /// A validator that checks words against `lists` when given; the lists must outlive it.
    /// Without lists the word-list rule is skipped.
    explicit ContentValidator(const WordLists* lists = nullptr) : lists_(lists) {}

    /// Checks a level data document: root with `level` children (at least 221, a multiple of
    /// five), each with a `name` holding a display name, a `size` of a board shape and ten
    /// `game` quests of ten different themes; each solution string on the level's shape; the
    /// five levels of every group 6-10, 11-15, ... 216-220 of one size; no word twice in a level.
    std::vector<ContentProblem> validateLevels(const pugi::xml_document& document);

    /// Checks a competition data document: root `games` with at least one `game`, each a theme
    /// of the list and a solution string on the size-42 board.
    std::vector<ContentProblem> validateCompetition(const pugi::xml_document& document);

    /// Checks either kind, chosen by the root element (`games` is a competition document).
    std::vector<ContentProblem> validateDocument(const pugi::xml_document& document);

    /// Checks one puzzle on a shape and appends its faults: a readable solution string, every
    /// coordinate a board position, every position named once, consecutive letters on
    /// neighbouring positions, no word twice, and, with word lists, every word in the theme's
    /// list. The theme name itself is not checked here.
    void checkPuzzle(const BoardShape& shape, std::string_view solution,
                     const PuzzleLocation& where, std::vector<ContentProblem>& out);

    /// The faults of one quest that leave its board empty or unsolvable on the shape of a
    /// level's size: a size without a shape and every fault of checkPuzzle but an unnamed
    /// position (a hole in the board) and the word lists. Empty when the quest can be played.
    std::vector<ContentProblem> checkPlayable(int size, std::string_view solution,
                                              const PuzzleLocation& where);

    /// The words of the last puzzle that checkPuzzle could read (empty when it could not).
    const std::vector<SolutionWord>& lastWords() const { return parsed_.words; }

private:
    const WordLists* lists_;
    ParsedSolution parsed_;
    std::vector<std::string> levelWords_;  // words of the level being checked
    std::vector<int> levelWordQuests_;     // quest of each of those words
    int levelWordCount_ = 0;
};

}  // namespace pondrix
