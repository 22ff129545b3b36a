/*
 * Turns text with one theme a line into a sorted word list per theme index and answers lookups in
 * it. Parsing doesn't stop at a fault: the bad line or word adds a message to the caller's list
 * and reading goes on. Each accepted line ends with a sort and the removal of duplicates, and the
 * binary search in contains depends on that order.
 */
#include "puzzle/FirstWords.h"

#include <algorithm>
#include <sstream>

#include "puzzle/ListText.h"

namespace pondrix {

FirstWords FirstWords::fromText(std::string_view text, std::vector<std::string>& problems) {
    FirstWords list;
    // Kept apart from the word lists so that a theme whose line held no valid word still counts as
    // given, and a second line for it is reported.
    std::array<bool, ThemeNames::kCount> seen{};
    ListText::forEachEntry(text, [&](int number, std::string_view line) {
        const std::string where = "line " + std::to_string(number) + ": ";
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            problems.push_back(where + "no \":\" after the theme name");
            return;
        }
        const std::string theme(line.substr(0, colon));
        const int index = ThemeNames::indexOf(theme);
        if (index < 0) {
            problems.push_back(where + "\"" + theme + "\" is not one of the game's themes");
            return;
        }
        if (seen[static_cast<std::size_t>(index)]) {
            problems.push_back(where + "the theme \"" + theme + "\" has a line already");
            return;
        }
        seen[static_cast<std::size_t>(index)] = true;
        auto& words = list.words_[static_cast<std::size_t>(index)];
        std::istringstream fields{std::string(line.substr(colon + 1))};
        std::string word;
        // Splits at any run of white space. "CAT dog COW" reports "dog" and keeps the other two
        // words.
        while (fields >> word) {
            if (!std::all_of(word.begin(), word.end(),
                             [](char c) { return c >= 'A' && c <= 'Z'; })) {
                problems.push_back(where + "\"" + word + "\" is not a word of the capitals A to Z");
                continue;
            }
            words.push_back(word);
        }
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    });
    return list;
}

FirstWords FirstWords::fromFile(const std::filesystem::path& file,
                                std::vector<std::string>& problems) {
    const auto text = ListText::read(file, problems);
    return text ? fromText(*text, problems) : FirstWords();
}

bool FirstWords::contains(int themeIndex, std::string_view word) const {
    if (themeIndex < 0 || themeIndex >= ThemeNames::kCount) return false;
    const auto& words = words_[static_cast<std::size_t>(themeIndex)];
    return std::binary_search(words.begin(), words.end(), word);
}

const std::vector<std::string>& FirstWords::wordsAt(int themeIndex) const {
    // A shared empty list, so that an index out of range still gets a reference that stays valid.
    static const std::vector<std::string> none;
    if (themeIndex < 0 || themeIndex >= ThemeNames::kCount) return none;
    return words_[static_cast<std::size_t>(themeIndex)];
}

}  // namespace pondrix
