#include "puzzle/PuzzleGenerator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "puzzle/Blocklist.h"
#include "puzzle/PathPartitioner.h"
#include "puzzle/SeededRandom.h"
#include "puzzle/TracingCounter.h"
#include "puzzle/WordFamily.h"

namespace pondrix {

namespace {

constexpr int kCountCap = 3;  // tracings counted per word while repairing a layout

// A board being built: its chains and the word laid on each.
struct Layout {
    std::vector<std::vector<int>> paths;
    std::vector<int> word;       // candidate index per chain
    std::vector<char> reversed;  // whether the word runs from the chain's far end
    int excess = 0;   // extra tracings over all words, each counted up to the cap, and blocked
    int blocked = 0;  // tracings of blocked words, counted up to the cap
};

// The words a layout has taken, and their families: a word whose family is on the board
// already is not free.
class Picks {
public:
    Picks(std::span<const WordCandidate> candidates, const std::vector<int>& family)
        : family_(family), inUse_(candidates.size(), 0), familyUse_(candidates.size(), 0) {}

    bool isFree(int c) const {
        return !inUse_[static_cast<std::size_t>(c)] &&
               familyUse_[static_cast<std::size_t>(family_[static_cast<std::size_t>(c)])] == 0;
    }
    void take(int c) {
        inUse_[static_cast<std::size_t>(c)] = 1;
        ++familyUse_[static_cast<std::size_t>(family_[static_cast<std::size_t>(c)])];
    }
    void release(int c) {
        inUse_[static_cast<std::size_t>(c)] = 0;
        --familyUse_[static_cast<std::size_t>(family_[static_cast<std::size_t>(c)])];
    }
    void clear() {
        std::fill(inUse_.begin(), inUse_.end(), 0);
        std::fill(familyUse_.begin(), familyUse_.end(), 0);
    }

private:
    const std::vector<int>& family_;
    std::vector<char> inUse_;
    std::vector<int> familyUse_;
};

// A family number per candidate: candidates that are forms of one word share the number of
// the first of them.
std::vector<int> familiesOf(std::span<const WordCandidate> candidates) {
    std::vector<int> family(candidates.size());
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        family[c] = static_cast<int>(c);
        for (std::size_t d = 0; d < c; ++d) {
            // Forms of one word share their first letter; the cheap test spares most pairs.
            if (candidates[d].text.empty() || candidates[c].text.empty() ||
                candidates[d].text[0] != candidates[c].text[0])
                continue;
            if (WordFamily::related(candidates[c].text, candidates[d].text)) {
                family[c] = family[d];
                break;
            }
        }
    }
    return family;
}

// Word lengths the board prefers: short words on small boards, around six letters on the
// largest, so that the answer slots stay readable and long words make other tracings rare.
double preferredLength(int positions, double bonus) {
    return std::clamp(3.6 + positions / 18.0, 4.0, 6.5) + bonus;
}

// Draws word lengths adding up to `positions`, using no length more often than the theme has
// words of it. Returns false when no draw succeeded.
bool planLengths(int positions, const std::vector<int>& available, const GeneratorOptions& options,
                 SeededRandom& random, std::vector<int>& plan) {
    const double mean = preferredLength(positions, options.lengthBonus);
    for (int attempt = 0; attempt < 200; ++attempt) {
        plan.clear();
        std::vector<int> used(available.size(), 0);
        int rest = positions;
        while (rest > 0) {
            double total = 0;
            std::vector<std::pair<int, double>> weights;
            const int longest = std::min(options.maxLength, rest);
            for (int length = options.minLength; length <= longest; ++length) {
                const auto l = static_cast<std::size_t>(length);
                if (used[l] >= available[l]) continue;
                const int after = rest - length;
                if (after != 0 && after < options.minLength) continue;
                const double d = length - mean;
                double w = std::exp(-d * d / 8.0) * std::min(1.0, available[l] / 3.0);
                // Three-letter words turn up by chance on a big board; keep them rare there.
                if (length == 3 && positions >= 20) w *= 0.35;
                weights.emplace_back(length, w);
                total += w;
            }
            if (weights.empty()) break;
            double pick = random.unit() * total;
            int chosen = weights.back().first;
            for (const auto& [length, w] : weights) {
                if (pick < w) {
                    chosen = length;
                    break;
                }
                pick -= w;
            }
            plan.push_back(chosen);
            ++used[static_cast<std::size_t>(chosen)];
            rest -= chosen;
        }
        if (rest == 0) return true;
    }
    return false;
}

// Picks an unused candidate of a length, favouring those the content has used least.
int pickWord(const std::vector<int>& bucket, std::span<const WordCandidate> candidates,
             const Picks& picks, SeededRandom& random) {
    int fewest = -1;
    for (int c : bucket) {
        if (!picks.isFree(c)) continue;
        const int uses = candidates[static_cast<std::size_t>(c)].uses;
        if (fewest < 0 || uses < fewest) fewest = uses;
    }
    if (fewest < 0) return -1;
    auto weight = [&](int c) {
        const WordCandidate& w = candidates[static_cast<std::size_t>(c)];
        const double extra = w.uses - fewest;
        return w.weight / ((1.0 + extra) * (1.0 + extra));
    };
    double total = 0;
    for (int c : bucket) {
        if (picks.isFree(c)) total += weight(c);
    }
    double pick = random.unit() * total;
    int last = -1;
    for (int c : bucket) {
        if (!picks.isFree(c)) continue;
        const double w = weight(c);
        if (pick < w) return c;
        pick -= w;
        last = c;
    }
    return last;
}

// The chain's positions in the order of the word's letters.
void letterOrder(const Layout& layout, std::size_t chain, std::vector<int>& out) {
    out = layout.paths[chain];
    if (layout.reversed[chain]) std::reverse(out.begin(), out.end());
}

int countStraight(const BoardShape& shape, const Layout& layout) {
    int straight = 0;
    std::vector<int> order;
    std::vector<TilePosition> tiles;
    for (std::size_t i = 0; i < layout.paths.size(); ++i) {
        letterOrder(layout, i, order);
        tiles.clear();
        for (int index : order) tiles.push_back(shape.positionAt(index));
        if (BoardShape::inStraightLine(tiles)) ++straight;
    }
    return straight;
}

void layWord(TracingCounter& counter, const Layout& layout, std::size_t chain,
             std::span<const WordCandidate> candidates) {
    const std::vector<int>& path = layout.paths[chain];
    const std::string_view text = candidates[static_cast<std::size_t>(layout.word[chain])].text;
    const std::size_t n = path.size();
    for (std::size_t k = 0; k < n; ++k) {
        counter.setLetter(path[layout.reversed[chain] ? n - 1 - k : k], text[k]);
    }
}

// Scratch storage of the blocked-word check, kept across calls.
struct BlockScratch {
    std::vector<std::vector<int>> orders;
    std::vector<LaidWord> laid;
};

int countBlocked(const TracingCounter& counter, const Layout& layout,
                 std::span<const WordCandidate> candidates, const Blocklist* blocklist,
                 BlockScratch& scratch) {
    if (blocklist == nullptr) return 0;
    scratch.orders.resize(layout.paths.size());
    scratch.laid.clear();
    for (std::size_t i = 0; i < layout.paths.size(); ++i) {
        letterOrder(layout, i, scratch.orders[i]);
        scratch.laid.push_back(
            {candidates[static_cast<std::size_t>(layout.word[i])].text, scratch.orders[i]});
    }
    return blocklist->countOnBoard(counter, scratch.laid, kCountCap);
}

// Extra tracings of the hidden words plus tracings of blocked words; `blocked` gets the latter.
int countExcess(const TracingCounter& counter, const Layout& layout,
                std::span<const WordCandidate> candidates, const Blocklist* blocklist,
                BlockScratch& scratch, std::vector<int>& perWord, int& blocked) {
    const auto board = counter.shape().allPositions();
    int excess = 0;
    perWord.resize(layout.paths.size());
    for (std::size_t i = 0; i < layout.paths.size(); ++i) {
        const std::string_view text = candidates[static_cast<std::size_t>(layout.word[i])].text;
        perWord[i] = counter.count(text, board, kCountCap) - 1;
        excess += perWord[i];
    }
    blocked = countBlocked(counter, layout, candidates, blocklist, scratch);
    if (blocked > 0) {
        // The words whose tiles a blocked tracing crosses are the ones to change; spread the
        // blame over every word so the repair may touch any of them.
        for (int& w : perWord) w += 1;
    }
    return excess + blocked;
}

GeneratedPuzzle makePuzzle(const BoardShape& shape, const Layout& layout,
                           std::span<const WordCandidate> candidates, SeededRandom& random) {
    GeneratedPuzzle puzzle;
    for (std::size_t i = 0; i < layout.paths.size(); ++i) {
        SolutionWord w;
        w.word = std::string(candidates[static_cast<std::size_t>(layout.word[i])].text);
        const std::vector<int>& path = layout.paths[i];
        for (std::size_t k = 0; k < path.size(); ++k) {
            w.tiles.push_back(shape.positionAt(path[layout.reversed[i] ? path.size() - 1 - k : k]));
        }
        puzzle.words.push_back(std::move(w));
    }
    // Chains are found corner first; shuffling keeps the answer slots from following the board.
    for (std::size_t i = puzzle.words.size(); i > 1; --i) {
        std::swap(puzzle.words[i - 1], puzzle.words[random.below(static_cast<std::uint32_t>(i))]);
    }
    puzzle.solution = SolutionString::format(puzzle.words);
    return puzzle;
}

}  // namespace

std::optional<GeneratedPuzzle> PuzzleGenerator::generate(const BoardShape& shape,
                                                         std::span<const WordCandidate> candidates,
                                                         std::uint32_t seed,
                                                         std::string* why) const {
    auto fail = [&](std::string reason) -> std::optional<GeneratedPuzzle> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    const int positions = shape.positionCount();
    const int longest = std::min(options_.maxLength, positions);
    std::vector<std::vector<int>> buckets(static_cast<std::size_t>(longest + 1));
    std::vector<int> available(static_cast<std::size_t>(longest + 1), 0);
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const std::string_view text = candidates[c].text;
        const int length = static_cast<int>(text.size());
        if (length < options_.minLength || length > longest) continue;
        // Only words a solution string can hold, and each text once, so that a careless
        // caller cannot make a quest with a word twice.
        if (!std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }))
            continue;
        auto& bucket = buckets[static_cast<std::size_t>(length)];
        if (std::any_of(bucket.begin(), bucket.end(), [&](int other) {
                return candidates[static_cast<std::size_t>(other)].text == text;
            })) {
            continue;
        }
        bucket.push_back(static_cast<int>(c));
        ++available[static_cast<std::size_t>(length)];
    }

    SeededRandom random(seed);
    PathPartitioner partitioner(shape);
    TracingCounter counter(shape);
    const std::vector<int> family = familiesOf(candidates);
    Picks picks(candidates, family);
    BlockScratch scratch;
    std::vector<int> plan;
    std::vector<int> perWord;
    std::vector<Layout> fallbacks;
    std::optional<Layout> bestClean;  // the clean layout with the fewest straight words
    int bestStraight = 0;
    bool anyPlan = false;

    for (int attempt = 0; attempt < options_.layoutAttempts; ++attempt) {
        if (!planLengths(positions, available, options_, random, plan)) continue;
        anyPlan = true;
        Layout layout;
        if (!partitioner.partition(plan, random, layout.paths)) continue;

        picks.clear();
        for (const auto& path : layout.paths) {
            const int c = pickWord(buckets[path.size()], candidates, picks, random);
            if (c < 0) break;  // the family rule left no word of this length
            picks.take(c);
            layout.word.push_back(c);
            layout.reversed.push_back(random.chance(0.5) ? 1 : 0);
        }
        if (layout.word.size() != layout.paths.size()) continue;
        counter.setLetters({});
        for (std::size_t i = 0; i < layout.paths.size(); ++i)
            layWord(counter, layout, i, candidates);
        layout.excess = countExcess(counter, layout, candidates, options_.blocklist, scratch,
                                    perWord, layout.blocked);

        // Hill-climb: change one word that can be traced elsewhere (or now and then any word),
        // by turning it round or exchanging it for another of the same length, and keep the
        // change unless it makes things worse.
        for (int step = 0; step < options_.repairSteps && layout.excess > 0; ++step) {
            std::size_t chain = random.below(static_cast<std::uint32_t>(layout.paths.size()));
            if (!random.chance(0.2)) {
                std::vector<std::size_t> offenders;
                for (std::size_t i = 0; i < perWord.size(); ++i) {
                    if (perWord[i] > 0) offenders.push_back(i);
                }
                chain = offenders[random.below(static_cast<std::uint32_t>(offenders.size()))];
            }
            const int oldWord = layout.word[chain];
            const char oldReversed = layout.reversed[chain];
            int newWord = -1;
            if (!random.chance(0.3)) {
                picks.release(oldWord);
                newWord = pickWord(buckets[layout.paths[chain].size()], candidates, picks, random);
                picks.take(oldWord);
            }
            if (newWord >= 0) {
                picks.release(oldWord);
                picks.take(newWord);
                layout.word[chain] = newWord;
                layout.reversed[chain] = random.chance(0.5) ? 1 : 0;
            } else {
                layout.reversed[chain] = oldReversed ? 0 : 1;
            }
            layWord(counter, layout, chain, candidates);
            std::vector<int> trial;
            int blocked = 0;
            const int excess = countExcess(counter, layout, candidates, options_.blocklist, scratch,
                                           trial, blocked);
            if (excess <= layout.excess) {
                layout.excess = excess;
                layout.blocked = blocked;
                perWord = std::move(trial);
            } else {
                picks.release(layout.word[chain]);
                picks.take(oldWord);
                layout.word[chain] = oldWord;
                layout.reversed[chain] = oldReversed;
                layWord(counter, layout, chain, candidates);
            }
        }

        if (layout.excess == 0) {
            const int straight = countStraight(shape, layout);
            if (!bestClean || straight < bestStraight) {
                bestStraight = straight;
                bestClean = std::move(layout);
            }
            if (bestStraight <= static_cast<int>(options_.straightShare *
                                                 static_cast<double>(bestClean->paths.size())))
                break;
            continue;
        }
        if (layout.blocked == 0) fallbacks.push_back(std::move(layout));
    }
    if (bestClean) {
        GeneratedPuzzle puzzle = makePuzzle(shape, *bestClean, candidates, random);
        puzzle.tracing = PlayExplorer::analyse(shape, puzzle.words);
        return puzzle;
    }

    if (!anyPlan) {
        return fail("the theme has too few words of " + std::to_string(options_.minLength) +
                    " to " + std::to_string(longest) + " letters to fill " +
                    std::to_string(positions) + " positions");
    }
    if (fallbacks.empty())
        return fail("no layout of chains was found for the board without a blocked word");

    // No layout came out with a single tracing for every word: play the least ambiguous ones
    // through and take the first that cannot strand the player, else the least ambiguous.
    // Among equally ambiguous layouts the one with fewer straight words is the better puzzle.
    std::vector<std::pair<std::pair<int, int>, std::size_t>> ranked;
    for (std::size_t i = 0; i < fallbacks.size(); ++i)
        ranked.push_back({{fallbacks[i].excess, countStraight(shape, fallbacks[i])}, i});
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Layout> sorted;
    for (const auto& r : ranked) sorted.push_back(std::move(fallbacks[r.second]));
    fallbacks = std::move(sorted);
    std::optional<GeneratedPuzzle> best;
    const std::size_t explored = std::min<std::size_t>(
        fallbacks.size(), static_cast<std::size_t>(std::max(1, options_.layoutsExplored)));
    for (std::size_t i = 0; i < explored; ++i) {
        GeneratedPuzzle puzzle = makePuzzle(shape, fallbacks[i], candidates, random);
        puzzle.tracing = PlayExplorer::analyse(shape, puzzle.words);
        if (puzzle.tracing.verdict == TracingVerdict::Safe) return puzzle;
        if (!best) best = std::move(puzzle);
    }
    return best;
}

}  // namespace pondrix
