#include "puzzle/PuzzleGenerator.h"

#include <algorithm>
#include <cmath>

#include "puzzle/PathPartitioner.h"
#include "puzzle/SeededRandom.h"
#include "puzzle/TracingCounter.h"

namespace pondrix {

namespace {

constexpr int kCountCap = 3;  // tracings counted per word while repairing a layout

// A board being built: its chains and the word laid on each.
struct Layout {
    std::vector<std::vector<int>> paths;
    std::vector<int> word;       // candidate index per chain
    std::vector<char> reversed;  // whether the word runs from the chain's far end
    int excess = 0;              // extra tracings over all words, each counted up to the cap
};

// Word lengths the board prefers: short words on small boards, around six letters on the
// largest, so that the answer slots stay readable and long words make other tracings rare.
double preferredLength(int positions) {
    return std::clamp(3.6 + positions / 18.0, 4.0, 6.5);
}

// Draws word lengths adding up to `positions`, using no length more often than the theme has
// words of it. Returns false when no draw succeeded.
bool planLengths(int positions, const std::vector<int>& available, const GeneratorOptions& options,
                 SeededRandom& random, std::vector<int>& plan) {
    const double mean = preferredLength(positions);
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
             const std::vector<char>& inUse, SeededRandom& random) {
    int fewest = -1;
    for (int c : bucket) {
        if (inUse[static_cast<std::size_t>(c)]) continue;
        const int uses = candidates[static_cast<std::size_t>(c)].uses;
        if (fewest < 0 || uses < fewest) fewest = uses;
    }
    if (fewest < 0) return -1;
    double total = 0;
    for (int c : bucket) {
        if (inUse[static_cast<std::size_t>(c)]) continue;
        const double extra = candidates[static_cast<std::size_t>(c)].uses - fewest;
        total += 1.0 / ((1.0 + extra) * (1.0 + extra));
    }
    double pick = random.unit() * total;
    int last = -1;
    for (int c : bucket) {
        if (inUse[static_cast<std::size_t>(c)]) continue;
        const double extra = candidates[static_cast<std::size_t>(c)].uses - fewest;
        const double w = 1.0 / ((1.0 + extra) * (1.0 + extra));
        if (pick < w) return c;
        pick -= w;
        last = c;
    }
    return last;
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

int countExcess(const TracingCounter& counter, const Layout& layout,
                std::span<const WordCandidate> candidates, std::vector<int>& perWord) {
    const auto board = counter.shape().allPositions();
    int excess = 0;
    perWord.resize(layout.paths.size());
    for (std::size_t i = 0; i < layout.paths.size(); ++i) {
        const std::string_view text = candidates[static_cast<std::size_t>(layout.word[i])].text;
        perWord[i] = counter.count(text, board, kCountCap) - 1;
        excess += perWord[i];
    }
    return excess;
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
    std::vector<char> inUse(candidates.size(), 0);
    std::vector<int> plan;
    std::vector<int> perWord;
    std::vector<Layout> fallbacks;
    bool anyPlan = false;

    for (int attempt = 0; attempt < options_.layoutAttempts; ++attempt) {
        if (!planLengths(positions, available, options_, random, plan)) continue;
        anyPlan = true;
        Layout layout;
        if (!partitioner.partition(plan, random, layout.paths)) continue;

        std::fill(inUse.begin(), inUse.end(), 0);
        for (const auto& path : layout.paths) {
            const int c = pickWord(buckets[path.size()], candidates, inUse, random);
            if (c < 0) break;  // cannot happen with a plan drawn from the counts; stay safe
            inUse[static_cast<std::size_t>(c)] = 1;
            layout.word.push_back(c);
            layout.reversed.push_back(random.chance(0.5) ? 1 : 0);
        }
        if (layout.word.size() != layout.paths.size()) continue;
        counter.setLetters({});
        for (std::size_t i = 0; i < layout.paths.size(); ++i)
            layWord(counter, layout, i, candidates);
        layout.excess = countExcess(counter, layout, candidates, perWord);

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
                newWord = pickWord(buckets[layout.paths[chain].size()], candidates, inUse, random);
            }
            if (newWord >= 0) {
                inUse[static_cast<std::size_t>(oldWord)] = 0;
                inUse[static_cast<std::size_t>(newWord)] = 1;
                layout.word[chain] = newWord;
                layout.reversed[chain] = random.chance(0.5) ? 1 : 0;
            } else {
                layout.reversed[chain] = oldReversed ? 0 : 1;
            }
            layWord(counter, layout, chain, candidates);
            std::vector<int> trial;
            const int excess = countExcess(counter, layout, candidates, trial);
            if (excess <= layout.excess) {
                layout.excess = excess;
                perWord = std::move(trial);
            } else {
                inUse[static_cast<std::size_t>(layout.word[chain])] = 0;
                inUse[static_cast<std::size_t>(oldWord)] = 1;
                layout.word[chain] = oldWord;
                layout.reversed[chain] = oldReversed;
                layWord(counter, layout, chain, candidates);
            }
        }

        if (layout.excess == 0) {
            GeneratedPuzzle puzzle = makePuzzle(shape, layout, candidates, random);
            puzzle.tracing = PlayExplorer::analyse(shape, puzzle.words);
            return puzzle;
        }
        fallbacks.push_back(std::move(layout));
    }

    if (!anyPlan) {
        return fail("the theme has too few words of " + std::to_string(options_.minLength) +
                    " to " + std::to_string(longest) + " letters to fill " +
                    std::to_string(positions) + " positions");
    }
    if (fallbacks.empty()) return fail("no layout of chains was found for the board");

    // No layout came out with a single tracing for every word: play the least ambiguous ones
    // through and take the first that cannot strand the player, else the least ambiguous.
    std::stable_sort(fallbacks.begin(), fallbacks.end(),
                     [](const Layout& a, const Layout& b) { return a.excess < b.excess; });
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
