#pragma once
// The text form of one puzzle: word entries separated by "|", each the word in capitals, ":",
// and one "row x column" coordinate per letter separated by ";", as in
// "PUG:2x3;1x3;1x2|CAT:0x0;0x1;1x1".
//
// Parsing checks only the form of the text; whether the coordinates fit a board shape is the
// content validator's business. Faults come back as a message, never as an exception, so damaged
// content cannot bring the game down.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/BoardShape.h"

namespace pondrix {

/// One hidden word and the positions of its letters, the k-th position holding the k-th letter.
struct SolutionWord {
    std::string word;                 ///< the word in capitals
    std::vector<TilePosition> tiles;  ///< one position per letter

    /// Same word on the same positions.
    bool operator==(const SolutionWord&) const = default;
};

/// The words of a parsed solution string, or the reason the text could not be read.
struct ParsedSolution {
    std::vector<SolutionWord> words;  ///< the words in solution order, when there is no error
    /// Empty when the text was well formed; otherwise one line saying what is wrong and where
    /// (word entries are counted from 0).
    std::string error;

    /// Whether the text was read without fault.
    bool ok() const { return error.empty(); }
};

/// Reads and writes the text form of a puzzle.
class SolutionString {
public:
    /// Reads a solution string. Surrounding white space is ignored; anything else that breaks
    /// the form (an empty entry, a missing ":", a word not made of the capitals A to Z, a
    /// coordinate that is not two whole numbers joined by "x", a letter count different from the
    /// coordinate count) gives an error and no words.
    static ParsedSolution parse(std::string_view text);

    /// The same, filling `out` in place so that a caller checking many strings reuses its
    /// storage. Returns out.ok().
    static bool parseInto(std::string_view text, ParsedSolution& out);

    /// Writes words back in the form parse reads.
    static std::string format(std::span<const SolutionWord> words);
};

}  // namespace pondrix
