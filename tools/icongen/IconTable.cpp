/*
 * Turns the tab-separated icon table into entries whose glyph is ready UTF-8. parseIconTable cuts
 * the text into lines and each line into fields with split; parseCodePoints then turns the third
 * field into bytes through appendUtf8. The first malformed line ends the parse, and out then still
 * holds the rows read before it.
 */
#include "tools/icongen/IconTable.h"

#include <charconv>

namespace pondrix::icongen {
namespace {

// Keeps empty parts, so an empty string gives one empty part and the result always has an element
// 0. The views point into s, which must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        const size_t at = s.find(sep, from);
        parts.push_back(s.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return parts;
}

// Appends to utf8 as it goes, so a false result can leave the earlier code points of the field in
// it.
bool parseCodePoints(std::string_view field, std::string& utf8) {
    bool any = false;
    for (std::string_view token : split(field, ' ')) {
        if (token.empty()) continue;
        // The length test comes first, so token[1] is in range and at least one digit follows
        // "U+".
        if (token.size() < 3 || (token[0] != 'U' && token[0] != 'u') || token[1] != '+')
            return false;
        uint32_t value = 0;
        const auto digits = token.substr(2);
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // from_chars stops at the first character that is not a hex digit, so "U+1F4x" is caught
        // by end and a value beyond 32 bits by ec.
        if (ec != std::errc() || end != digits.data() + digits.size()) return false;
        if (!appendUtf8(static_cast<char32_t>(value), utf8)) return false;
        any = true;
    }
    return any;
}

}  // namespace

bool appendUtf8(char32_t cp, std::string& out) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits, 3, go into the lead byte and the low six, 0x29,
        // into the second.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return true;
}

bool parseIconTable(std::string_view text, std::vector<IconEntry>& out, std::string& error) {
    out.clear();
    int lineNumber = 0;
    for (std::string_view line : split(text, '\n')) {
        // Skipped lines count too, so the number in the error matches the line in the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const auto fields = split(line, '\t');
        IconEntry entry;
        const auto& num = fields[0];
        const auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), entry.number);
        // The field count is tested first, so fields[1] and fields[2] are read only when they
        // exist.
        if (fields.size() != 3 || ec != std::errc() || end != num.data() + num.size() ||
            entry.number < 1 || entry.number > 99 || fields[1].empty() ||
            !parseCodePoints(fields[2], entry.utf8)) {
            error = "line " + std::to_string(lineNumber) +
                    ": expected \"NN<TAB>Theme<TAB>U+XXXX\", got \"" + std::string(line) + "\"";
            return false;
        }
        entry.theme = fields[1];
        out.push_back(std::move(entry));
    }
    if (out.empty()) {
        error = "the table has no icons";
        return false;
    }
    return true;
}

}  // namespace pondrix::icongen
