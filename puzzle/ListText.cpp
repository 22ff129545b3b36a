/*
 * Loads a list file into one string and walks it line by line, handing each entry to the caller as
 * a view into that text, so the text must outlive any view that is kept.
 */
#include "puzzle/ListText.h"

#include <fstream>
#include <sstream>

namespace pondrix {

std::optional<std::string> ListText::read(const std::filesystem::path& file,
                                          std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ListText::forEachEntry(std::string_view text,
                            const std::function<void(int, std::string_view)>& entry) {
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline gives npos: substr above already took the rest, and the
        // emptied text ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        entry(number, line);
    }
}

}  // namespace pondrix
