#pragma once
// The words a family game must never spell: slurs, profanity and sexual words, read from a
// shipped list. A player's path is shown in the caption letter by letter as it is traced, so a
// board is only clean when no blocked word can be traced over neighbouring tiles anywhere on it,
// across the tiles of several words or along any path. One exception keeps honest words: a
// blocked word that is a run of one hidden word's own tiles, in that word's order (GRAPE holds
// RAPE), may stay, since the player sees it only while tracing the hidden word itself.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/BoardShape.h"

namespace pondrix {

class TracingCounter;

/// A hidden word as laid on a board: its text and the position index of each letter in order.
struct LaidWord {
    std::string_view text;      ///< the word in capitals
    std::span<const int> path;  ///< BoardShape::indexOf of each letter, first letter first
};

/// A blocked word found on a board, with the tiles it can be traced on.
struct BlockedTracing {
    std::string word;                  ///< the blocked word
    BoardShape::PositionMask tiles{};  ///< one set of tiles that spells it
};

/// The list of blocked words and the check of a board against it.
class Blocklist {
public:
    /// An empty list, which blocks nothing.
    Blocklist() = default;

    /// Reads a list from text: one word in capitals a line; lines starting with "#" and blank
    /// lines are ignored. A line that is not a word of the capitals A to Z is left out and
    /// reported in `problems` as "line N: ...".
    static Blocklist fromText(std::string_view text, std::vector<std::string>& problems);

    /// The same for a file; a file that cannot be read gives an empty list and one problem.
    static Blocklist fromFile(const std::filesystem::path& file,
                              std::vector<std::string>& problems);

    /// The blocked words, sorted, without repeats.
    std::span<const std::string> words() const { return words_; }

    /// True when the word itself is blocked.
    bool blocks(std::string_view word) const;

    /// The first blocked word that can be traced on the counter's board other than as a run of
    /// one of `hidden`'s own tiles, or nothing when the board is clean.
    std::optional<BlockedTracing> findOnBoard(const TracingCounter& counter,
                                              std::span<const LaidWord> hidden) const;

    /// How many blocked tracings the board has (the exception left out), counting at most
    /// `cap`; 0 for a clean board. The generator repairs boards by this count.
    int countOnBoard(const TracingCounter& counter, std::span<const LaidWord> hidden,
                     int cap) const;

private:
    int scan(const TracingCounter& counter, std::span<const LaidWord> hidden, int cap,
             BlockedTracing* first) const;

    std::vector<std::string> words_;
    std::vector<std::uint32_t> letters_;  // letters each word needs, as in letterSet()
};

}  // namespace pondrix
