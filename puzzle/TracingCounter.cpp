/*
 * Counts or lists the distinct sets of tiles on which a word can be traced from neighbour to
 * neighbour. setLetters() and setLetter() keep one tile mask per capital, and search() intersects
 * that mask with the neighbours of the last tile, the free tiles and the tiles not yet used, going
 * one letter deeper per call. count() and list() start it from the free tiles holding the first
 * letter, each with its own Search, which carries the results, the cap and the step budget.
 */
#include "puzzle/TracingCounter.h"

#include <algorithm>
#include <bit>

namespace pondrix {

namespace {

// Chains explored per query at most; a board of one repeated letter could otherwise make a long
// word explode into millions of chains.
constexpr long kStepLimit = 200000;

}  // namespace

struct TracingCounter::Search {
    std::string_view word;
    Mask free = 0;
    int cap = 0;
    std::vector<Mask>* found = nullptr;
    std::array<Mask, 8> local{};  // results when the caller only counts
    int count = 0;
    long steps = 0;
    bool cut = false;

    bool done() const { return count >= cap || cut; }

    // Results are compared as tile sets: ABA traced from either end over the same three tiles
    // counts once.
    void record(Mask tiles) {
        if (found != nullptr) {
            // Only the last count entries belong to this search; whatever the caller already had
            // in the list is not compared.
            if (std::find(found->end() - count, found->end(), tiles) != found->end()) return;
            found->push_back(tiles);
        } else {
            const auto end = local.begin() + std::min<int>(count, static_cast<int>(local.size()));
            if (std::find(local.begin(), end, tiles) != end) return;
            if (count < static_cast<int>(local.size()))
                local[static_cast<std::size_t>(count)] = tiles;
        }
        ++count;
    }
};

TracingCounter::TracingCounter(const BoardShape& shape) : shape_(shape) {}

void TracingCounter::setLetters(std::span<const char> letters) {
    letters_.fill(0);
    byLetter_.fill(0);
    const int n = std::min<int>(static_cast<int>(letters.size()), shape_.positionCount());
    for (int i = 0; i < n; ++i) setLetter(i, letters[static_cast<std::size_t>(i)]);
}

void TracingCounter::setLetter(int index, char letter) {
    const Mask bit = Mask{1} << index;
    const char old = letters_[static_cast<std::size_t>(index)];
    // The tile must leave its old letter's mask, or it would go on matching that letter too.
    if (old >= 'A' && old <= 'Z') byLetter_[static_cast<std::size_t>(old - 'A')] &= ~bit;
    letters_[static_cast<std::size_t>(index)] = letter;
    if (letter >= 'A' && letter <= 'Z') byLetter_[static_cast<std::size_t>(letter - 'A')] |= bit;
}

void TracingCounter::search(Search& s, int at, int depth, Mask used) const {
    if (depth + 1 == static_cast<int>(s.word.size())) {
        s.record(used);
        return;
    }
    // Past the limit the whole search stops, so count() then returns only what was found so far
    // and list() returns false.
    if (++s.steps > kStepLimit) {
        s.cut = true;
        return;
    }
    const char next = s.word[static_cast<std::size_t>(depth + 1)];
    if (next < 'A' || next > 'Z') return;
    Mask options =
        shape_.neighbourMask(at) & byLetter_[static_cast<std::size_t>(next - 'A')] & s.free & ~used;
    while (options != 0 && !s.done()) {
        const int n = std::countr_zero(options);
        // Clears the lowest set bit, the tile just taken: binary 1100 becomes 1000.
        options &= options - 1;
        search(s, n, depth + 1, used | (Mask{1} << n));
    }
}

std::uint32_t TracingCounter::letterSet() const {
    std::uint32_t set = 0;
    for (std::size_t l = 0; l < byLetter_.size(); ++l) {
        // Bit 0 stands for A, so a board of only A and C gives 5.
        if (byLetter_[l] != 0) set |= std::uint32_t{1} << l;
    }
    return set;
}

int TracingCounter::count(std::string_view word, Mask free, int cap) const {
    if (word.empty() || cap <= 0) return 0;
    if (cap > static_cast<int>(Search{}.local.size())) {
        // Beyond the local slots duplicates could no longer be told apart: keep a full list.
        std::vector<Mask> all;
        list(word, free, cap, all);
        return static_cast<int>(all.size());
    }
    Search s;
    s.word = word;
    s.free = free;
    s.cap = cap;
    const char first = word[0];
    if (first < 'A' || first > 'Z') return 0;
    Mask starts = byLetter_[static_cast<std::size_t>(first - 'A')] & free;
    while (starts != 0 && !s.done()) {
        const int n = std::countr_zero(starts);
        starts &= starts - 1;
        search(s, n, 0, Mask{1} << n);
    }
    return std::min(s.count, cap);
}

bool TracingCounter::list(std::string_view word, Mask free, int cap, std::vector<Mask>& out) const {
    if (word.empty() || cap <= 0) return cap > 0;
    Search s;
    s.word = word;
    s.free = free;
    s.cap = cap;
    s.found = &out;
    const char first = word[0];
    if (first < 'A' || first > 'Z') return true;
    Mask starts = byLetter_[static_cast<std::size_t>(first - 'A')] & free;
    while (starts != 0 && !s.done()) {
        const int n = std::countr_zero(starts);
        starts &= starts - 1;
        search(s, n, 0, Mask{1} << n);
    }
    // True means the search ran to its end; reaching the cap gives false even when exactly cap
    // sets exist, because the search stopped there.
    return !s.cut && s.count < cap;
}

}  // namespace pondrix
