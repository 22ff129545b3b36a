/*
 * Decides whether the order of play can leave a puzzle unsolvable. The tile sets of each word are
 * listed first on the full board; if each word has exactly one, the verdict is Single and no
 * search follows. Otherwise a depth-first search starts from the full board with nothing found,
 * takes away a tracing's tiles at each step, and remembers states in a set so that different
 * orders leading to the same position are explored once. The verdict starts at Safe and drops to
 * Risky at the first stranded state or exceeded limit.
 */
#include "puzzle/PlayExplorer.h"

#include <unordered_set>

#include "puzzle/TracingCounter.h"

namespace pondrix {

namespace {

using Mask = BoardShape::PositionMask;

// One moment of play: the tiles still on the board and the words found so far.
struct State {
    Mask free = 0;
    // Bit w is set once word w is found, which limits the search to 64 words.
    std::uint64_t found = 0;

    bool operator==(const State&) const = default;
};

struct StateHash {
    std::size_t operator()(const State& s) const {
        // splitmix-style mixing of the two words; board masks differ in few bits.
        std::uint64_t h = s.free * 0x9E3779B97F4A7C15ull ^ (s.found + 0xBF58476D1CE4E5B9ull);
        h ^= h >> 31;
        h *= 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

}  // namespace

std::string_view verdictName(TracingVerdict verdict) {
    switch (verdict) {
        case TracingVerdict::Single:
            return "single";
        case TracingVerdict::Safe:
            return "safe";
        case TracingVerdict::Risky:
            return "risky";
    }
    return "?";
}

TracingReport PlayExplorer::analyse(const BoardShape& shape, std::span<const SolutionWord> words,
                                    int stateBudget) {
    TracingCounter counter(shape);
    std::vector<std::string_view> texts;
    texts.reserve(words.size());
    for (const SolutionWord& w : words) {
        texts.push_back(w.word);
        for (std::size_t k = 0; k < w.tiles.size() && k < w.word.size(); ++k) {
            const int index = shape.indexOf(w.tiles[k]);
            if (index >= 0) counter.setLetter(index, w.word[k]);
        }
    }
    return analyse(counter, texts, stateBudget);
}

TracingReport PlayExplorer::analyse(const TracingCounter& counter,
                                    std::span<const std::string_view> words, int stateBudget) {
    TracingReport report;
    const Mask board = counter.shape().allPositions();
    std::vector<std::vector<Mask>> tracings(words.size());
    bool allSingle = true;
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (!counter.list(words[w], board, kTracingCap, tracings[w])) report.cutShort = true;
        report.tracings.push_back(static_cast<int>(tracings[w].size()));
        // A word with no tracing clears this too; the search can then never find it and ends as
        // Risky.
        if (tracings[w].size() != 1) allSingle = false;
    }
    if (report.cutShort || words.size() > 64) {
        report.cutShort = true;
        report.verdict = TracingVerdict::Risky;
        return report;
    }
    if (allSingle) return report;

    // Three words give (1 << 3) - 1 = 7; 64 words need their own case, because shifting a 64-bit
    // value by 64 is undefined.
    const std::uint64_t everyWord =
        words.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << words.size()) - 1;
    std::unordered_set<State, StateHash> seen;
    std::vector<State> pending{State{board, 0}};
    seen.insert(pending.front());
    report.verdict = TracingVerdict::Safe;
    while (!pending.empty()) {
        const State state = pending.back();
        pending.pop_back();
        if (state.found == everyWord) continue;
        bool progress = false;
        for (std::size_t w = 0; w < words.size(); ++w) {
            const std::uint64_t bit = std::uint64_t{1} << w;
            for (Mask tiles : tracings[w]) {
                if ((tiles & ~state.free) != 0) continue;
                // Set before the seen check, since a state whose successors are all known already
                // is not stranded.
                if ((state.found & bit) == 0) progress = true;
                // Re-tracing a found word leaves the found bits unchanged but still takes tiles,
                // so it can use up what a missing word needs.
                const State next{state.free & ~tiles, state.found | bit};
                if (seen.insert(next).second) {
                    pending.push_back(next);
                    if (static_cast<int>(seen.size()) > stateBudget) {
                        report.statesExplored = static_cast<int>(seen.size());
                        report.cutShort = true;
                        report.verdict = TracingVerdict::Risky;
                        return report;
                    }
                }
            }
        }
        // No word still missing can be traced on what is left: the player is stranded here.
        if (!progress) {
            report.verdict = TracingVerdict::Risky;
            break;
        }
    }
    report.statesExplored = static_cast<int>(seen.size());
    return report;
}

}  // namespace pondrix
