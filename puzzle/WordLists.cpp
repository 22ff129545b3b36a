/*
 * Builds a sorted, repeat-free word list per theme and answers lookups on it. Loading a folder
 * passes the text of its files one by one to the list parser, which reports faults as strings and
 * goes on where it can. Both ways of adding words end in the same sort-and-merge step, and the
 * binary search in lookups depends on that. The lookups by name turn it into a theme index and
 * hand over to the index versions, where the range check sits.
 */
#include "puzzle/WordLists.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/PlainText.h"

namespace pondrix {

namespace {

// An empty string is refused explicitly, since all_of alone is true for one.
bool isCapitalWord(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

}  // namespace

WordLists WordLists::loadFolder(const std::filesystem::path& folder,
                                std::vector<std::string>& problems) {
    WordLists lists;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code overloads report failure through ec instead of throwing. A failure halfway
    // also ends the loop, and the check after it then gives up the whole folder, including files
    // already found.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() == ".txt") files.push_back(it->path());
    }
    if (ec) {
        problems.push_back(folder.string() + ": cannot read the folder (" + ec.message() + ")");
        return lists;
    }
    // Directory order differs between file systems; sorting keeps loading reproducible.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Tests the input stream, not the string stream: an empty file sets failbit only on the
        // latter, so it goes on to the parser and is reported there as having no heading.
        if (!in) {
            problems.push_back(file.string() + ": cannot be read");
            continue;
        }
        lists.addListText(text.str(), file.filename().string(), problems);
    }
    return lists;
}

bool WordLists::addListText(std::string_view text, std::string_view source,
                            std::vector<std::string>& problems) {
    auto problem = [&](int line, std::string what) {
        problems.push_back(std::string(source) + ":" + std::to_string(line) + ": " + what);
    };
    // Stays -1 until the heading is accepted; blank lines before it are skipped but still counted.
    int theme = -1;
    int lineNumber = 0;
    std::size_t start = 0;
    std::vector<std::pair<std::string, int>> added;  // word and its line
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = px::trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (theme < 0) {
            if (line.empty()) continue;
            const std::string_view name = line.front() == '#' ? px::trimmed(line.substr(1)) : line;
            theme = line.front() == '#' ? ThemeNames::indexOf(name) : -1;
            if (theme < 0) {
                problem(lineNumber,
                        "the first line must be \"# <Theme name>\" with one of the "
                        "game's themes, not \"" +
                            std::string(line) + "\"");
                return false;
            }
            // Only a warning: the words below are still read and join those the theme already has.
            if (present_[static_cast<std::size_t>(theme)]) {
                problem(lineNumber, "theme \"" + std::string(name) +
                                        "\" already has a list; "
                                        "its words are merged");
            }
            present_[static_cast<std::size_t>(theme)] = true;
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        if (!isCapitalWord(line)) {
            problem(lineNumber,
                    "\"" + std::string(line) + "\" is not a word in the capitals A to Z");
            continue;
        }
        added.emplace_back(std::string(line), lineNumber);
    }
    if (theme < 0) {
        // Reached only when the text is empty or all blank, because any other first line either
        // sets the theme or returns above.
        problem(lineNumber, "no theme heading \"# <Theme name>\"");
        return false;
    }
    std::sort(added.begin(), added.end());
    for (std::size_t i = 1; i < added.size(); ++i) {
        if (added[i].first == added[i - 1].first) {
            problem(added[i].second, "\"" + added[i].first + "\" is listed already at line " +
                                         std::to_string(added[i - 1].second));
        }
    }
    auto& words = words_[static_cast<std::size_t>(theme)];
    for (auto& [word, line] : added) words.push_back(std::move(word));
    // Words shared with an earlier list of the theme vanish here without a problem being reported.
    sortAndMerge(theme);
    return true;
}

bool WordLists::addWords(std::string_view theme, std::span<const std::string_view> words) {
    const int index = ThemeNames::indexOf(theme);
    if (index < 0) return false;
    // Set before the words are looked at, so a theme counts as having a list even if all its words
    // are skipped.
    present_[static_cast<std::size_t>(index)] = true;
    auto& list = words_[static_cast<std::size_t>(index)];
    for (std::string_view w : words) {
        if (isCapitalWord(w)) list.emplace_back(w);
    }
    sortAndMerge(index);
    return true;
}

void WordLists::sortAndMerge(int themeIndex) {
    auto& list = words_[static_cast<std::size_t>(themeIndex)];
    std::sort(list.begin(), list.end());
    // unique drops only adjacent repeats, so the sort must come first.
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

bool WordLists::hasTheme(std::string_view theme) const {
    return hasThemeAt(ThemeNames::indexOf(theme));
}

bool WordLists::hasThemeAt(int themeIndex) const {
    return themeIndex >= 0 && themeIndex < ThemeNames::kCount &&
           present_[static_cast<std::size_t>(themeIndex)];
}

std::span<const std::string> WordLists::wordsOf(std::string_view theme) const {
    return wordsAt(ThemeNames::indexOf(theme));
}

// The span points into the stored vector; adding words to that theme later can leave it dangling.
std::span<const std::string> WordLists::wordsAt(int themeIndex) const {
    if (themeIndex < 0 || themeIndex >= ThemeNames::kCount) return {};
    return words_[static_cast<std::size_t>(themeIndex)];
}

bool WordLists::contains(std::string_view theme, std::string_view word) const {
    return containsAt(ThemeNames::indexOf(theme), word);
}

bool WordLists::containsAt(int themeIndex, std::string_view word) const {
    const auto words = wordsAt(themeIndex);
    // Lists are sorted; compare as views so that looking up costs no copy of the word.
    auto it = std::lower_bound(words.begin(), words.end(), word,
                               [](const std::string& a, std::string_view b) { return a < b; });
    // lower_bound yields the first word not less than the one sought, which may be the end or a
    // different word, so both are checked.
    return it != words.end() && *it == word;
}

// Counts the flags, so a theme whose list is empty is included.
int WordLists::themeCount() const {
    return static_cast<int>(std::count(present_.begin(), present_.end(), true));
}

}  // namespace pondrix
