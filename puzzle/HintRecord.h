#pragma once
// The per-quest hint record: "-1" when nothing is recorded, otherwise one list per word in slot
// order, separated by "|", each with one entry per letter separated by ","; an entry is "1" once
// a hint has revealed that letter and "0" before. Also the choice of the next letter to reveal:
// the smallest letter index among the unrevealed letters of the words not yet found, the
// earliest word first among equals.

#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

/// The letter a hint will reveal: word and letter index, or (99, 99) when there is none.
struct HintTarget {
    static constexpr int kNone = 99;  ///< the value of word and letter when there is no target
    int word = kNone;                 ///< the word's index, from 0
    int letter = kNone;               ///< the letter's index in the word, from 0

    /// Whether there is a letter to reveal.
    bool valid() const { return word != kNone; }
    /// Same word and letter.
    bool operator==(const HintTarget&) const = default;
};

/// A hint record as lists of entries, kept exactly as written apart from the entries changed.
class HintRecord {
public:
    /// Nothing recorded.
    static constexpr std::string_view kNothing = "-1";

    /// Reads a record as stored.
    explicit HintRecord(std::string_view text);

    /// Brings the record into shape for the quest's words: with checkWordCount, a record with
    /// another number of "|"-parts than there are words is forgotten; "-1" becomes one "0" per
    /// letter of every word. Returns whether the text changed.
    bool repair(const std::vector<std::string>& words, bool checkWordCount);
    /// The next letter to reveal, skipping the words whose found flag is set. An entry missing
    /// from a word's list (a list shorter than its word) counts as not revealed, any entry but
    /// "0" as revealed; entries beyond a word's length and words without a list are passed over.
    HintTarget target(const std::vector<std::string>& words, const std::vector<bool>& found) const;
    /// Marks the target's entry "1", first filling a short list with "0" up to it; a target
    /// outside the record or beyond its word's letters changes nothing.
    void reveal(HintTarget t, const std::vector<std::string>& words);
    /// Whether the entry of a letter is "1".
    bool revealed(int word, int letter) const;

    /// The record in its stored form.
    std::string text() const;

private:
    std::string nothing_;  ///< the text when the record holds no lists ("-1" as written)
    std::vector<std::vector<std::string>> lists_;
    bool isNothing_ = false;
};

}  // namespace pondrix
