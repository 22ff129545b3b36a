/*
 * Holds a sorted list of forbidden words and searches a board for places where they can be traced.
 * Loading checks the entries, sorts them and works out a letter set for each word; scan then uses
 * that set to skip words the board lacks letters for, and asks the TracingCounter for the tiles of
 * the rest. Both board queries go through scan and differ only in the cap and in whether they want
 * the first hit.
 */
#include "puzzle/Blocklist.h"

#include <algorithm>

#include "puzzle/ListText.h"
#include "puzzle/TracingCounter.h"

namespace pondrix {

namespace {

// Sets one bit per distinct letter, A being bit 0: CAB gives 4 + 1 + 2 = 7, and ABBA gives 3
// because repeats collapse. The word must hold only A to Z, since another character would shift by
// an invalid amount.
std::uint32_t lettersOf(std::string_view word) {
    std::uint32_t set = 0;
    for (char c : word) set |= std::uint32_t{1} << (c - 'A');
    return set;
}

// True when the tiles are a run of one hidden word's own tiles that spells `word` in order.
bool isRunOfHiddenWord(std::string_view word, BoardShape::PositionMask tiles,
                       std::span<const LaidWord> hidden) {
    for (const LaidWord& h : hidden) {
        // Searching on from at + 1 also finds overlapping occurrences. With GRAPE on path 3, 4, 9,
        // 10, 15, RAPE is found at 1 and its run is the set 4, 9, 10, 15.
        for (std::size_t at = h.text.find(word); at != std::string_view::npos;
             at = h.text.find(word, at + 1)) {
            BoardShape::PositionMask run = 0;
            for (std::size_t k = at; k < at + word.size(); ++k)
                run |= BoardShape::PositionMask{1} << h.path[k];
            if (run == tiles) return true;
        }
    }
    return false;
}

}  // namespace

Blocklist Blocklist::fromText(std::string_view text, std::vector<std::string>& problems) {
    Blocklist list;
    ListText::forEachEntry(text, [&](int number, std::string_view line) {
        if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            problems.push_back("line " + std::to_string(number) + ": \"" + std::string(line) +
                               "\" is not a word of the capitals A to Z");
            return;
        }
        list.words_.emplace_back(line);
    });
    // Sorting must come first: unique drops only adjacent repeats, and blocks relies on the order
    // for its binary search. The letter sets are filled last so that letters_[i] belongs to
    // words_[i].
    std::sort(list.words_.begin(), list.words_.end());
    list.words_.erase(std::unique(list.words_.begin(), list.words_.end()), list.words_.end());
    for (const std::string& w : list.words_) list.letters_.push_back(lettersOf(w));
    return list;
}

Blocklist Blocklist::fromFile(const std::filesystem::path& file,
                              std::vector<std::string>& problems) {
    const auto text = ListText::read(file, problems);
    return text ? fromText(*text, problems) : Blocklist();
}

bool Blocklist::blocks(std::string_view word) const {
    // Matches whole words exactly; a lower-case word is never found because the list holds
    // capitals only.
    return std::binary_search(words_.begin(), words_.end(), word);
}

int Blocklist::scan(const TracingCounter& counter, std::span<const LaidWord> hidden, int cap,
                    BlockedTracing* first) const {
    const std::uint32_t present = counter.letterSet();
    const BoardShape::PositionMask board = counter.shape().allPositions();
    std::vector<BoardShape::PositionMask> tracings;
    int found = 0;
    for (std::size_t i = 0; i < words_.size() && found < cap; ++i) {
        // A letter missing from the board rules the word out without a search. A letter needed
        // twice still passes here, as the sets do not count repeats.
        if ((letters_[i] & present) != letters_[i]) continue;
        tracings.clear();
        // Asks for 8 more than are still needed, to leave room for runs of hidden words, which the
        // loop below does not count: with cap 1 and nothing found, 1 - 0 + 8 = 9.
        counter.list(words_[i], board, cap - found + 8, tracings);
        for (BoardShape::PositionMask tiles : tracings) {
            if (isRunOfHiddenWord(words_[i], tiles, hidden)) continue;
            if (found == 0 && first != nullptr) *first = {words_[i], tiles};
            if (++found >= cap) break;
        }
    }
    return found;
}

std::optional<BlockedTracing> Blocklist::findOnBoard(const TracingCounter& counter,
                                                     std::span<const LaidWord> hidden) const {
    BlockedTracing first;
    // A cap of 1 ends the scan at the first hit, which is for the alphabetically first word that
    // has one.
    if (scan(counter, hidden, 1, &first) == 0) return std::nullopt;
    return first;
}

int Blocklist::countOnBoard(const TracingCounter& counter, std::span<const LaidWord> hidden,
                            int cap) const {
    // The result saturates at cap, so two boards that both return cap cannot be ranked against
    // each other.
    return scan(counter, hidden, cap, nullptr);
}

}  // namespace pondrix
