/*
 * Keeps a table from word to list size and British mark, and converts it from and to text. Reading
 * checks each entry and stores the good ones through set; writing sorts the words and produces
 * lines in the same form. Lookups match the word exactly, capitals included, and a missing word
 * yields a default instead of an error.
 */
#include "puzzle/WordCommonness.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "puzzle/ListText.h"

namespace pondrix {

WordCommonness WordCommonness::fromText(std::string_view text, std::vector<std::string>& problems) {
    WordCommonness table;
    ListText::forEachEntry(text, [&](int number, std::string_view line) {
        std::istringstream fields{std::string(line)};
        std::string word, size, mark, extra;
        // Fields that are missing stay empty, which the checks below rely on; extra catches a
        // fourth field.
        fields >> word >> size >> mark >> extra;
        int value = 0;
        // The end pointer has to reach the end of the field, so "35x" is refused although 35
        // parses. An empty field fails through ec.
        const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), value);
        const bool sizeOk =
            ec == std::errc() && end == size.data() + size.size() &&
            (value == kUnlisted || std::find(kSizes.begin(), kSizes.end(), value) != kSizes.end());
        const bool wordOk = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
            return c >= 'A' && c <= 'Z';
        });
        if (!wordOk || !sizeOk || !(mark.empty() || mark == "british") || !extra.empty()) {
            problems.push_back("line " + std::to_string(number) + ": \"" + std::string(line) +
                               "\" is not \"WORD SIZE\" with a SCOWL size or " +
                               std::to_string(kUnlisted));
            // Leaves only the lambda, so reading goes on with the next entry.
            return;
        }
        table.set(word, value, mark == "british");
    });
    return table;
}

WordCommonness WordCommonness::fromFile(const std::filesystem::path& file,
                                        std::vector<std::string>& problems) {
    const auto text = ListText::read(file, problems);
    return text ? fromText(*text, problems) : WordCommonness();
}

void WordCommonness::set(std::string_view word, int size, bool british) {
    // Replaces the whole entry: setting a word again without the flag clears its British mark, and
    // in a file the later line wins. Nothing is checked here, so callers must pass a word and size
    // that fromText accepts if the text is to be read back.
    entries_[std::string(word)] = {size, british};
}

int WordCommonness::sizeOf(std::string_view word) const {
    const auto it = entries_.find(std::string(word));
    return it == entries_.end() ? kUnlisted : it->second.size;
}

// Tells a word stored with kUnlisted from one that is absent; sizeOf returns 100 for both.
bool WordCommonness::knows(std::string_view word) const {
    return entries_.count(std::string(word)) > 0;
}

bool WordCommonness::british(std::string_view word) const {
    const auto it = entries_.find(std::string(word));
    return it != entries_.end() && it->second.british;
}

std::string WordCommonness::text() const {
    // Pointers spare copying the entries and stay valid because the table is not changed
    // meanwhile. The map has no order of its own, so sorting makes equal tables give equal text.
    std::vector<const std::pair<const std::string, Entry>*> sorted;
    for (const auto& e : entries_) sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string out;
    for (const auto* e : sorted) {
        out += e->first + " " + std::to_string(e->second.size);
        if (e->second.british) out += " british";
        out += '\n';
    }
    return out;
}

}  // namespace pondrix
