#pragma once
// How common a word is, by the size of the smallest SCOWL word list that holds it (10 holds the
// most common English words, 95 the rarest). The game ships the sizes of its own words in one
// text file made by `pondrix-levelgen commonness`, so that building and checking content needs
// no dictionary on the machine. The builder keeps the first levels to the most common words and
// lets rarer words in as the game goes on.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pondrix {

/// The commonness of the words of the theme lists.
class WordCommonness {
public:
    /// The sizes of the SCOWL lists, smallest (most common words) first.
    static constexpr std::array<int, 10> kSizes = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
    /// The size given to a word no list holds: rarer than any.
    static constexpr int kUnlisted = 100;

    /// An empty table: every word is unlisted.
    WordCommonness() = default;

    /// Reads the table from text: lines "WORD SIZE" or "WORD SIZE british"; lines starting with
    /// "#" and blank lines are ignored. A faulty line is left out and reported as "line N: ...".
    static WordCommonness fromText(std::string_view text, std::vector<std::string>& problems);

    /// The same for a file; a file that cannot be read gives an empty table and one problem.
    static WordCommonness fromFile(const std::filesystem::path& file,
                                   std::vector<std::string>& problems);

    /// Adds or replaces one word (the tool that writes the table, and tests).
    void set(std::string_view word, int size, bool british = false);

    /// The list size of a word, or kUnlisted.
    int sizeOf(std::string_view word) const;
    /// True when the table knows the word (listed or marked unlisted).
    bool knows(std::string_view word) const;
    /// True when the word's spelling is in SCOWL's British lists only.
    bool british(std::string_view word) const;
    /// The table as text that fromText reads back, words in alphabetical order.
    std::string text() const;

private:
    struct Entry {
        int size = kUnlisted;
        bool british = false;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace pondrix
