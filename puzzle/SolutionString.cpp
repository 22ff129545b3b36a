/*
 * Converts between the text of a quest's solution and its list of words with one tile per letter.
 * In "AT:0x1;0x2|BE:1x0;1x1" bars separate words, a colon ends the letters, and each coordinate is
 * row, 'x', column. Parsing stops at the first fault and reports it in the result's error text,
 * while parseInto also returns false and can refill an earlier result to save allocations.
 */
#include "puzzle/SolutionString.h"

#include <cctype>

#include "engine/PlainText.h"

namespace pondrix {

namespace {

// Reads a whole decimal number of at most four digits; coordinates never need more, and the cap
// keeps a damaged text from overflowing.
bool readNumber(std::string_view s, int& value) {
    // The largest value is 9999; signs and spaces are refused, leading zeros are accepted.
    if (s.empty() || s.size() > 4) return false;
    value = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return false;
        value = value * 10 + (ch - '0');
    }
    return true;
}

std::string inQuotes(std::string_view s) {
    std::string out = "\"";
    out += s;
    out += '"';
    return out;
}

}  // namespace

ParsedSolution SolutionString::parse(std::string_view text) {
    ParsedSolution out;
    parseInto(text, out);
    return out;
}

bool SolutionString::parseInto(std::string_view text, ParsedSolution& out) {
    out.error.clear();
    // Both the index of the entry being read, as named in messages, and the number of words
    // finished. The vector may be longer meanwhile, holding words of an earlier parse.
    std::size_t count = 0;
    auto fail = [&](std::string message) {
        // No half-read list is left after a fault, at the price of the buffers kept for reuse.
        out.words.clear();
        out.error = std::move(message);
        return false;
    };

    text = px::trimmed(text);
    if (text.empty()) return fail("the solution string is empty");

    std::size_t entryStart = 0;
    // The test includes the end of the text so that a trailing bar is caught: in "A:0x0|" the next
    // start is 6, equal to the size, and the empty entry 1 is refused. Without the bar the start
    // passes the size and the loop ends.
    while (entryStart <= text.size()) {
        std::size_t bar = text.find('|', entryStart);
        if (bar == std::string_view::npos) bar = text.size();
        const std::string_view entry = text.substr(entryStart, bar - entryStart);
        // Built only when a fault is reported, so well-formed text costs no message.
        auto where = [&] { return "word entry " + std::to_string(count); };
        if (entry.empty()) return fail(where() + " is empty");

        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos)
            return fail(where() + " " + inQuotes(entry) + " has no ':'");
        const std::string_view word = entry.substr(0, colon);
        if (word.empty()) return fail(where() + " has no word before ':'");
        for (char ch : word) {
            if (ch < 'A' || ch > 'Z') {
                return fail(where() + " " + inQuotes(word) +
                            " is not written in the capitals A to Z");
            }
        }

        // Reuse the entry object left from an earlier parse, so its buffers are kept.
        if (count == out.words.size()) out.words.emplace_back();
        SolutionWord& target = out.words[count];
        target.word.assign(word);
        target.tiles.clear();

        const std::string_view coords = entry.substr(colon + 1);
        std::size_t coordStart = 0;
        // Runs at least once, so "A:" fails on an empty coordinate, as does a trailing semicolon.
        while (coordStart <= coords.size()) {
            std::size_t semi = coords.find(';', coordStart);
            if (semi == std::string_view::npos) semi = coords.size();
            const std::string_view coord = coords.substr(coordStart, semi - coordStart);
            const std::size_t x = coord.find('x');
            TilePosition p;
            // Splits at the first 'x'; in "1x2x3" the column part "2x3" then fails as a number.
            if (x == std::string_view::npos || !readNumber(coord.substr(0, x), p.row) ||
                !readNumber(coord.substr(x + 1), p.column)) {
                return fail(where() + " " + inQuotes(word) + ": coordinate " +
                            std::to_string(target.tiles.size()) + " " + inQuotes(coord) +
                            " is not a row and a column joined by 'x'");
            }
            target.tiles.push_back(p);
            coordStart = semi + 1;
        }
        if (target.tiles.size() != word.size()) {
            return fail(where() + " " + inQuotes(word) + " has " + std::to_string(word.size()) +
                        " letters but " + std::to_string(target.tiles.size()) + " coordinates");
        }
        ++count;
        entryStart = bar + 1;
    }
    // Drops words left from a longer earlier parse: after five words, a text of three keeps only
    // its own.
    out.words.resize(count);
    return true;
}

// Writes the words as they are, without checking letters or tile counts. An empty list gives an
// empty string, which parse refuses.
std::string SolutionString::format(std::span<const SolutionWord> words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += '|';
        out += words[i].word;
        out += ':';
        for (std::size_t k = 0; k < words[i].tiles.size(); ++k) {
            if (k > 0) out += ';';
            out += std::to_string(words[i].tiles[k].row);
            out += 'x';
            out += std::to_string(words[i].tiles[k].column);
        }
    }
    return out;
}

}  // namespace pondrix
