/*
 * Decodes UTF-8 strictly, one sequence at a time, and builds checking, repairing, cutting and
 * counting on that. sequenceLength is the single judge of what is well-formed; the others walk the
 * text by its answer, and where it says 0 they stop or treat that one byte as a character. cut and
 * dropLast return views into the caller's text, which must outlive them.
 */
#include "engine/Utf8.h"

#include <cstdint>
#include <cstring>

namespace px {

// i must be below text.size(), as the first byte is read unchecked.
std::size_t Utf8::sequenceLength(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) return 1;
    std::size_t n = 0;
    std::uint32_t min = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - i < n) return 0;
    // The mask keeps the lead byte's payload bits. For E2 82 AC, n is 3 and the mask 0x0F, so cp
    // goes 0x2, 0x82, 0x20AC.
    std::uint32_t cp = b & (0x7Fu >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // min catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::size_t Utf8::firstInvalid(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // Markup is mostly plain ASCII: skip it eight bytes at a time.
        while (n - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, 8);
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        // The skip above may have consumed the whole text, and sequenceLength must not be asked
        // about its end.
        if (i == n) break;
        const std::size_t len = sequenceLength(text, i);
        if (len == 0) return i;
        i += len;
    }
    return npos;
}

std::string Utf8::clean(std::string_view text) {
    std::size_t bad = firstInvalid(text);
    if (bad == npos) return std::string(text);
    std::string out(text.substr(0, bad));
    for (std::size_t i = bad; i < text.size();) {
        const std::size_t len = sequenceLength(text, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            // Advancing one byte gives each broken byte its own mark: E2 82 followed by b becomes
            // two marks and b.
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::string_view Utf8::cut(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t len = sequenceLength(text, end);
        const std::size_t step = len == 0 ? 1 : len;
        if (end + step > maxBytes) break;
        end += step;
    }
    return text.substr(0, end);
}

std::string_view Utf8::dropLast(std::string_view text) {
    if (text.empty()) return text;
    // The last character starts at most three continuation bytes before the end.
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    // If the sequence found does not reach exactly to the end, the last byte is broken and goes
    // alone: a followed by a stray 80 leaves a.
    if (sequenceLength(text, start) != text.size() - start) start = text.size() - 1;
    return text.substr(0, start);
}

std::size_t Utf8::count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) {
        const std::size_t len = sequenceLength(text, i);
        i += len == 0 ? 1 : len;
    }
    return n;
}

}  // namespace px
