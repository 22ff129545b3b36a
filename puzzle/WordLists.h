#pragma once
// The word lists of the themes, one text file per theme: the first line "# <Theme name>", then one
// word in capitals per line; lines starting with "#" are comments. The puzzle generator draws its
// words from them and the content validator checks shipped words against them.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/ThemeNames.h"

namespace pondrix {

/// The theme word lists, read from a folder of text files.
class WordLists {
public:
    /// Loads every "*.txt" file of a folder, in file-name order. Each fault (a file that cannot
    /// be read, a missing or unknown theme heading, a theme listed twice, a line that is not a
    /// word in the capitals A to Z, a word listed twice) is appended to `problems` as one line
    /// naming the file and line; the faulty line or file is left out and loading goes on.
    static WordLists loadFolder(const std::filesystem::path& folder,
                                std::vector<std::string>& problems);

    /// Adds one list given as the text of a file; `source` names it in problems. Returns false
    /// when the text has no usable theme heading.
    bool addListText(std::string_view text, std::string_view source,
                     std::vector<std::string>& problems);

    /// Adds words to a theme directly (tests and small tools); words not in A to Z are skipped.
    /// Returns false when the theme is not one of the game's themes.
    bool addWords(std::string_view theme, std::span<const std::string_view> words);

    /// True when a list was given for the theme.
    bool hasTheme(std::string_view theme) const;
    /// The same by the theme's position in the theme names list (-1 for none).
    bool hasThemeAt(int themeIndex) const;
    /// The theme's words, sorted and without repeats; empty for a theme without a list.
    std::span<const std::string> wordsOf(std::string_view theme) const;
    /// The same by the theme's position in the theme names list.
    std::span<const std::string> wordsAt(int themeIndex) const;
    /// True when the theme's list holds the word (exact comparison).
    bool contains(std::string_view theme, std::string_view word) const;
    /// The same by the theme's position in the theme names list.
    bool containsAt(int themeIndex, std::string_view word) const;
    /// Number of themes that have a list.
    int themeCount() const;

private:
    void sortAndMerge(int themeIndex);

    std::array<std::vector<std::string>, ThemeNames::kCount> words_;
    std::array<bool, ThemeNames::kCount> present_{};
};

}  // namespace pondrix
