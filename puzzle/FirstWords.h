#pragma once
// The words the first levels may use: a short hand-picked list per theme of words that are
// common, concrete and plainly on theme, so the opening boards teach the game rather than test
// vocabulary. Read from a text file with one line a theme: "Animals: CAT DOG COW".

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/ThemeNames.h"

namespace pondrix {

/// The first-level words of each theme.
class FirstWords {
public:
    /// No words for any theme.
    FirstWords() = default;

    /// Reads lines "Theme: WORD WORD ..."; lines starting with "#" and blank lines are ignored.
    /// A line without ":", an unknown or repeated theme, or a word not of the capitals A to Z is
    /// reported in `problems` as "line N: ..." and left out.
    static FirstWords fromText(std::string_view text, std::vector<std::string>& problems);

    /// The same for a file; a file that cannot be read gives no words and one problem.
    static FirstWords fromFile(const std::filesystem::path& file,
                               std::vector<std::string>& problems);

    /// True when the theme at a position of the theme names list has the word.
    bool contains(int themeIndex, std::string_view word) const;
    /// The theme's words, sorted.
    const std::vector<std::string>& wordsAt(int themeIndex) const;

private:
    std::array<std::vector<std::string>, ThemeNames::kCount> words_;
};

}  // namespace pondrix
