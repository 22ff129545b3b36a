#pragma once
// The table of theme icons: which emoji stands for which theme, read from assets/icons/icons.txt.
// Each line is "NN<TAB>Theme<TAB>U+XXXX[ U+XXXX...]"; blank lines and lines starting with '#'
// are skipped.

#include <string>
#include <string_view>
#include <vector>

namespace pondrix::icongen {

/// One row of the table: the icon's position (1-based, also its file name) and its glyph.
struct IconEntry {
    /// The icon's 1-based position, also its file name.
    int number = 0;
    /// The theme it stands for, as named in the table.
    std::string theme;
    std::string utf8;  ///< the emoji as UTF-8, ready for the font renderer
};

/// Parses the table text. On a malformed line returns false and names the line in error.
bool parseIconTable(std::string_view text, std::vector<IconEntry>& out, std::string& error);

/// Encodes one code point as UTF-8; returns false for values outside Unicode or surrogates.
bool appendUtf8(char32_t codePoint, std::string& out);

}  // namespace pondrix::icongen
