#pragma once
// Makes one puzzle: chooses words of a theme whose lengths add up to a board shape's positions,
// lays each as a chain of neighbouring positions so that every position is named once, and
// prefers layouts in which every word can be traced only where it lies (or, failing that, in
// which no other tracing can strand the player). The same seed always gives the same puzzle.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/BoardShape.h"
#include "puzzle/PlayExplorer.h"
#include "puzzle/SolutionString.h"

namespace pondrix {

class Blocklist;

/// A word the generator may use, with how often the content already uses it: rarely used words
/// are preferred, which spreads a theme's words over the game.
struct WordCandidate {
    std::string_view text;  // capitals A to Z; the caller's storage must outlive the call
    int uses = 0;           ///< times the word has been used already
    /// How much the caller favours the word among those used equally often (1 is neutral).
    double weight = 1.0;
};

/// Tuning of the generator.
struct GeneratorOptions {
    /// Shortest and longest words used.
    int minLength = 3;
    int maxLength = 11;
    /// Board layouts (word lengths and chains) tried before settling for the best non-single one.
    int layoutAttempts = 24;
    /// Word exchanges tried on each layout to get rid of other tracings.
    int repairSteps = 48;
    /// Non-single layouts played through by the explorer to find a safe one.
    int layoutsExplored = 6;
    /// Letters added to the word length the board prefers; the builder raises it over the game.
    double lengthBonus = 0.0;
    /// Share of words in one straight line a board may have before the generator looks for a
    /// layout with fewer (it settles for the fewest it found).
    double straightShare = 1.0;
    /// Words no board may let the player trace (see Blocklist); none when null. The list must
    /// outlive the generator.
    const Blocklist* blocklist = nullptr;
};

/// A generated puzzle.
struct GeneratedPuzzle {
    std::vector<SolutionWord> words;  // in answer-slot order
    std::string solution;             // the words as a solution string
    TracingReport tracing;            // how the puzzle can be played
};

/// Makes puzzles for a theme and a board shape. Two words of one family (WordFamily) never share
/// a board, and with a blocklist no blocked word can be traced on it.
class PuzzleGenerator {
public:
    /// A generator with the given tuning.
    explicit PuzzleGenerator(GeneratorOptions options = {}) : options_(options) {}

    /// Makes a puzzle on `shape` from `candidates` (each text once), or gives nothing and the
    /// reason in `why` when the candidates cannot fill the shape (too few words of fitting
    /// lengths) or no layout was found, or every layout spelled a blocked word.
    std::optional<GeneratedPuzzle> generate(const BoardShape& shape,
                                            std::span<const WordCandidate> candidates,
                                            std::uint32_t seed, std::string* why = nullptr) const;

    /// The tuning in use.
    const GeneratorOptions& options() const { return options_; }

private:
    GeneratorOptions options_;
};

}  // namespace pondrix
