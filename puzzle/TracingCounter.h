#pragma once
// Finds every way a word can be traced on a board of letters. A player's path is accepted by its
// text alone, so a hidden word that can also be traced over other tiles lets the player take
// tiles that belong to other words; this counter is how the generator sees that coming.
//
// Two tracings over the same set of tiles count as one: the tiles that leave the board are the
// same either way (a palindrome traced backwards, or repeated letters visited in another order).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "puzzle/BoardShape.h"

namespace pondrix {

/// Counts the ways a word can be traced on a board of letters.
class TracingCounter {
public:
    /// A set of board positions, one bit per position index.
    using Mask = BoardShape::PositionMask;

    /// A counter for boards of one shape; the shape must outlive the counter.
    explicit TracingCounter(const BoardShape& shape);

    /// Sets the letter of every position, by position index (see BoardShape::indexOf); letters
    /// are 'A' to 'Z', anything else stands for an empty position.
    void setLetters(std::span<const char> letters);

    /// Sets the letter of one position.
    void setLetter(int index, char letter);

    /// Number of different tile sets on which `word` can be traced over the positions of
    /// `free`, counting no further than `cap`.
    int count(std::string_view word, Mask free, int cap) const;

    /// Appends the different tile sets on which `word` can be traced over `free`, at most `cap`
    /// of them. Returns false when the cap (or the search's own step limit) cut the list short.
    bool list(std::string_view word, Mask free, int cap, std::vector<Mask>& out) const;

    /// The letters on the board, bit 0 for 'A' to bit 25 for 'Z'.
    std::uint32_t letterSet() const;

    /// The shape the counter works on.
    const BoardShape& shape() const { return shape_; }

private:
    struct Search;
    void search(Search& s, int at, int depth, Mask used) const;

    const BoardShape& shape_;
    std::array<char, BoardShape::kMaxPositions> letters_{};
    std::array<Mask, 26> byLetter_{};
};

}  // namespace pondrix
