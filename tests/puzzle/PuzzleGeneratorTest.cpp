/*
 * Runs the puzzle generator over boards of many sizes with the fixture's word lists and judges
 * each result from outside. The content validator, the solution parser, the tracing analysis and
 * the blocklist are asked again about a finished puzzle, so the generator's own record has to
 * agree with theirs. A theme's words become candidates with a use count, and a shape, those
 * candidates and a seed go into the generator. Out comes either a puzzle or nothing, with the
 * reason in an optional string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "puzzle/Blocklist.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/PuzzleGenerator.h"
#include "puzzle/TracingCounter.h"
#include "puzzle/WordFamily.h"
#include "tests/puzzle/FixtureWords.h"

namespace pondrix {
namespace {

// Gives every word of the theme a use count of 0, so the counts favour none until a test raises
// some of them.
std::vector<WordCandidate> candidatesOf(const WordLists& lists, std::string_view theme) {
    std::vector<WordCandidate> out;
    for (const std::string& w : lists.wordsOf(theme)) out.push_back({w, 0});
    return out;
}

// Joins the messages one to a line for a failure text; an empty list gives an empty string.
std::string describe(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (const ContentProblem& p : problems) out += p.message + "\n";
    return out;
}

TEST(PuzzleGenerator, EveryShapeGetsAValidPuzzleOfTheThemesWords) {
    const WordLists lists = fixture::wordLists();
    ContentValidator validator(&lists);
    const PuzzleGenerator generator;
    for (const BoardShape& shape : BoardShape::all()) {
        for (std::string_view theme : {"Animals", "Kitchen"}) {
            // Two themes and two seeds make four puzzles for each shape, and the trace names the
            // one that failed.
            for (std::uint32_t seed : {1u, 77u}) {
                SCOPED_TRACE("size " + std::to_string(shape.size()) + ", " + std::string(theme) +
                             ", seed " + std::to_string(seed));
                const auto candidates = candidatesOf(lists, theme);
                std::string why;
                const auto puzzle = generator.generate(shape, candidates, seed, &why);
                // This has to stop the test, since the lines below read through the puzzle; the
                // reason is printed with it.
                ASSERT_TRUE(puzzle) << why;
                std::vector<ContentProblem> problems;
                validator.checkPuzzle(shape, puzzle->solution, {0, "1", 0, theme}, problems);
                EXPECT_TRUE(problems.empty()) << describe(problems) << puzzle->solution;
                // The puzzle carries its words twice, as text and as a list. Reading the text back
                // must give the same words on the same tiles in the same order.
                EXPECT_EQ(SolutionString::parse(puzzle->solution).words, puzzle->words);
                EXPECT_EQ(puzzle->tracing.tracings.size(), puzzle->words.size());
                // The stored verdict is compared with a fresh analysis of the same words on the
                // same shape, so it cannot be left over from an earlier attempt at laying them.
                EXPECT_EQ(puzzle->tracing.verdict,
                          PlayExplorer::analyse(shape, puzzle->words).verdict);
            }
        }
    }
}

TEST(PuzzleGenerator, TheSameSeedGivesTheSamePuzzle) {
    const WordLists lists = fixture::wordLists();
    const auto candidates = candidatesOf(lists, "Fruits");
    const PuzzleGenerator generator;
    std::set<std::string> distinct;
    for (const BoardShape& shape : BoardShape::all()) {
        const auto first = generator.generate(shape, candidates, 2024);
        const auto again = generator.generate(shape, candidates, 2024);
        ASSERT_TRUE(first && again) << shape.size();
        EXPECT_EQ(first->solution, again->solution) << shape.size();
        // Four seeds on the size-42 board can give four different solutions at most. The set drops
        // repeats, and two that differ are enough for the check below.
        for (std::uint32_t seed = 0; seed < 4; ++seed) {
            distinct.insert(
                generator.generate(*BoardShape::forSize(42), candidates, seed)->solution);
        }
    }
    EXPECT_GT(distinct.size(), 1u) << "other seeds should give other boards";
}

TEST(PuzzleGenerator, PrefersWordsTheContentHasUsedLeast) {
    // Every word but the four-letter ones has been used a lot: the size-4 board, which takes one
    // word of four letters, must come from the unused ones.
    const WordLists lists = fixture::wordLists();
    std::vector<WordCandidate> candidates = candidatesOf(lists, "Animals");
    std::set<std::string> unused;
    for (WordCandidate& c : candidates) {
        // BEAR and LION keep the count of 0 that candidatesOf gave them, while the others rise to
        // 50.
        if (c.text == "BEAR" || c.text == "LION") {
            unused.insert(std::string(c.text));
        } else {
            c.uses = 50;
        }
    }
    const PuzzleGenerator generator;
    // Twenty seeds make it unlikely that a choice blind to the use counts would pass by luck.
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const auto puzzle = generator.generate(*BoardShape::forSize(4), candidates, seed);
        ASSERT_TRUE(puzzle);
        // The count is asserted before words[0] is read.
        ASSERT_EQ(puzzle->words.size(), 1u);
        EXPECT_TRUE(unused.count(puzzle->words[0].word)) << puzzle->words[0].word;
    }
}

TEST(PuzzleGenerator, NoBoardSpellsABlockedWordOrHoldsTwoFormsOfOneWord) {
    // Short blocked words of common letters turn up by chance on big boards; the generator must
    // lay the words so that none can be traced, and never pair a word with its plural.
    std::vector<std::string> problems;
    // The text holds one blocked word a line; a line the list could not take would show up in
    // problems and weaken the test unnoticed.
    const Blocklist blocklist = Blocklist::fromText("ERA\nTEA\nRAT\nONE\nSEA\n", problems);
    ASSERT_TRUE(problems.empty());
    const WordLists lists = fixture::wordLists();
    std::vector<WordCandidate> candidates = candidatesOf(lists, "Animals");
    const std::vector<std::string_view> plurals = {"BEARS", "LIONS", "WOLVES", "OTTERS"};
    for (std::string_view p : plurals) candidates.push_back({p, 0});
    GeneratorOptions options;
    // The options hold a pointer, not a copy, so the blocklist must outlive the generator that
    // reads it.
    options.blocklist = &blocklist;
    const PuzzleGenerator generator(options);
    for (int size : {24, 42, 99}) {
        const BoardShape& shape = *BoardShape::forSize(size);
        for (std::uint32_t seed = 0; seed < 6; ++seed) {
            SCOPED_TRACE("size " + std::to_string(size) + ", seed " + std::to_string(seed));
            std::string why;
            const auto puzzle = generator.generate(shape, candidates, seed, &why);
            ASSERT_TRUE(puzzle) << why;
            // The board is rebuilt from the finished words alone, letter by letter, so the search
            // below does not rely on anything the generator remembers.
            TracingCounter counter(shape);
            std::vector<std::vector<int>> paths;
            for (const SolutionWord& w : puzzle->words) {
                paths.emplace_back();
                for (std::size_t k = 0; k < w.tiles.size(); ++k) {
                    // Tiles are named by row and column in the puzzle but by index in the counter.
                    // The index just added to the path is the one that receives letter k.
                    paths.back().push_back(shape.indexOf(w.tiles[k]));
                    counter.setLetter(paths.back().back(), w.word[k]);
                }
            }
            std::vector<LaidWord> laid;
            for (std::size_t i = 0; i < puzzle->words.size(); ++i)
                laid.push_back({puzzle->words[i].word, paths[i]});
            // Besides the letters, the search is given each word with its own path; paths[i]
            // belongs to words[i], so the two lists must stay in step.
            const auto found = blocklist.findOnBoard(counter, laid);
            // The message is built only when the check fails, so found is read only when it holds
            // a word.
            EXPECT_FALSE(found) << found->word << " in " << puzzle->solution;
            for (std::size_t i = 0; i < puzzle->words.size(); ++i) {
                // With j below i each pair is compared once and no word is compared with itself.
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(WordFamily::related(puzzle->words[i].word, puzzle->words[j].word))
                        << puzzle->solution;
                }
            }
        }
    }
}

TEST(PuzzleGenerator, SaysWhyWhenTheWordsCannotFillTheBoard) {
    struct Case {
        int size;
        std::vector<std::string_view> words;
    };
    // In the second case CAT fills three of seven positions and leaves four with no other word to
    // lay; the last case has no candidates at all.
    const std::vector<Case> cases = {
        {4, {"CAT", "DOG", "HORSE"}},  // four positions, no word of four letters
        {7, {"CAT"}},                  // one word cannot be laid twice
        {42, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<WordCandidate> candidates;
        for (std::string_view w : c.words) candidates.push_back({w, 0});
        std::string why;
        EXPECT_FALSE(PuzzleGenerator().generate(*BoardShape::forSize(c.size), candidates, 1, &why));
        // Only a part of the reason is matched, so the rest of its wording may change.
        EXPECT_NE(why.find("too few words"), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace pondrix
