#pragma once
// Judges a finished puzzle the way players meet it: a path is accepted by its text over any chain
// of free tiles, and the traced tiles leave the board, so a hidden word traced somewhere other than
// where it was laid can take the tiles another word needs and leave the quest unsolvable.
//
// The explorer first counts, for every word, the different tile sets it can be traced on. When
// every word has exactly one, the puzzle can only be played one way. Otherwise it plays every
// order of every tracing (re-tracing words already found included, which the game accepts) and
// reports whether any of them strands the player.

#include <span>
#include <string_view>
#include <vector>

#include "puzzle/BoardShape.h"
#include "puzzle/SolutionString.h"

namespace pondrix {

class TracingCounter;

/// How a puzzle can be played.
enum class TracingVerdict {
    Single,  // every word can be traced on its own tiles only
    Safe,    // some word can be traced elsewhere, but no order of play leaves the rest unsolvable
    Risky,   // some order of play strands the player (or the search was cut short)
};

/// The explorer's findings for one puzzle.
struct TracingReport {
    TracingVerdict verdict = TracingVerdict::Single;  ///< how the puzzle can be played
    /// For each word in solution order, the different tile sets it can be traced on (at least 1
    /// for a sound puzzle; capped at PlayExplorer::kTracingCap).
    std::vector<int> tracings;
    /// Board states visited while playing every order (0 when every word has one tracing).
    int statesExplored = 0;
    /// True when the tracing cap or the state budget cut the search short; the verdict is then
    /// Risky as a precaution.
    bool cutShort = false;
};

/// Plays a finished puzzle as a player would and says whether it can go wrong.
class PlayExplorer {
public:
    /// Tracings listed per word at most.
    static constexpr int kTracingCap = 64;
    /// Board states visited at most before giving up.
    static constexpr int kDefaultStateBudget = 20000;

    /// Analyses a puzzle on a shape whose words name every position once (a puzzle the content
    /// validator accepts).
    static TracingReport analyse(const BoardShape& shape, std::span<const SolutionWord> words,
                                 int stateBudget = kDefaultStateBudget);

    /// The same on a counter that already holds the board's letters.
    static TracingReport analyse(const TracingCounter& counter,
                                 std::span<const std::string_view> words,
                                 int stateBudget = kDefaultStateBudget);
};

/// A short name of a verdict for reports: "single", "safe" or "risky".
std::string_view verdictName(TracingVerdict verdict);

}  // namespace pondrix
