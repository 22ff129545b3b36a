// Puzzle generation per board shape: the median time to make one puzzle from a theme's words,
// with the share of puzzles whose words can each be traced only where they lie. The floor,
// measured in the same run, is the time the game spends checking one finished puzzle of the
// same shape at load time; `x_floor` is generation time over that floor.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "puzzle/BoardShape.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/PuzzleGenerator.h"
#include "puzzle/WordLists.h"
#include "shell/ThemeNames.h"

namespace {

using namespace pondrix;

struct BenchContent {
    WordLists lists;
    std::vector<std::vector<WordCandidate>> candidates;  // by theme, themes with words only
};

const BenchContent& content() {
    static const BenchContent c = [] {
        BenchContent out;
        std::vector<std::string> problems;
        out.lists =
            WordLists::loadFolder(std::string(PONDRIX_SOURCE_DIR) + "/assets/words", problems);
        for (int t = 0; t < ThemeNames::kCount; ++t) {
            std::vector<WordCandidate> words;
            for (const std::string& w : out.lists.wordsAt(t)) words.push_back({w, 0});
            if (!words.empty()) out.candidates.push_back(std::move(words));
        }
        return out;
    }();
    return c;
}

void applySizes(benchmark::internal::Benchmark* b) {
    for (const BoardShape& shape : BoardShape::all()) b->Arg(shape.size());
}

// Time to check one finished puzzle, in seconds, over a few puzzles of the shape.
double floorSeconds(const BoardShape& shape, const std::vector<std::string>& solutions) {
    ContentValidator validator(&content().lists);
    std::vector<ContentProblem> problems;
    const auto start = std::chrono::steady_clock::now();
    constexpr int kRounds = 50;
    for (int r = 0; r < kRounds; ++r) {
        for (const std::string& s : solutions) {
            problems.clear();
            validator.checkPuzzle(shape, s, {0, "1", 0, "Animals"}, problems);
            benchmark::DoNotOptimize(problems);
        }
    }
    const double total =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return total / (kRounds * static_cast<double>(solutions.size()));
}

void BM_GeneratePuzzle(benchmark::State& state) {
    const BoardShape& shape = *BoardShape::forSize(static_cast<int>(state.range(0)));
    const auto& themes = content().candidates;
    if (themes.empty()) {
        state.SkipWithError("no word lists in assets/words");
        return;
    }
    const PuzzleGenerator generator;
    std::uint32_t seed = 0;
    int made = 0;
    int single = 0;
    std::vector<std::string> solutions;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto puzzle = generator.generate(shape, themes[seed % themes.size()], seed);
        ++seed;
        if (!puzzle) continue;
        ++made;
        single += puzzle->tracing.verdict == TracingVerdict::Single ? 1 : 0;
        if (solutions.size() < 20) solutions.push_back(puzzle->solution);
        benchmark::DoNotOptimize(puzzle);
    }
    const double perPuzzle =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(seed);
    state.counters["single_share"] = made > 0 ? static_cast<double>(single) / made : 0.0;
    state.counters["made_share"] = static_cast<double>(made) / seed;
    if (!solutions.empty()) state.counters["x_floor"] = perPuzzle / floorSeconds(shape, solutions);
}
BENCHMARK(BM_GeneratePuzzle)
    ->Apply(applySizes)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
