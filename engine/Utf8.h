#pragma once
// The one rule for text that enters or leaves the game's files: well-formed UTF-8 (no
// surrogates, no overlong forms, nothing past U+10FFFF), cleaned where it comes from outside
// and cut only between characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace px {

/// Checks, cleans and cuts UTF-8 text.
class Utf8 {
public:
    /// Returned by firstInvalid when the whole text is well-formed.
    static constexpr std::size_t npos = std::string_view::npos;

    /// The length (1 to 4) of the well-formed sequence starting at text[i], or 0 when the
    /// bytes there are not one.
    static std::size_t sequenceLength(std::string_view text, std::size_t i);
    /// The offset of the first byte that does not start a well-formed sequence, or npos.
    static std::size_t firstInvalid(std::string_view text);
    /// Whether the whole text is well-formed UTF-8.
    static bool isValid(std::string_view text) { return firstInvalid(text) == npos; }
    /// text with every byte that is not part of a well-formed sequence replaced by U+FFFD.
    static std::string clean(std::string_view text);
    /// The longest start of text of at most maxBytes bytes that ends between two characters.
    static std::string_view cut(std::string_view text, std::size_t maxBytes);
    /// text without its last character (a byte that is not part of a well-formed sequence
    /// counts as one); empty text stays empty.
    static std::string_view dropLast(std::string_view text);
    /// How many characters text holds, each broken byte counted as one.
    static std::size_t count(std::string_view text);
};

}  // namespace px
