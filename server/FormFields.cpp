/*
 * Splits form text into variables, decodes them and checks the result, giving up the whole form at
 * the first fault. Decoding comes after splitting and ends with the UTF-8 check, so stored names
 * and values have passed it. The digit reader works on the pointer that a lookup returns, so a
 * missing variable needs no separate test.
 */
#include "server/FormFields.h"

#include <cstdint>

namespace pondrix::server {

namespace {

constexpr std::size_t kMaxVariables = 64;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent escapes and "+" for a space; nothing when an escape is broken or the result is not
// printable UTF-8.
std::optional<std::string> decode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Two characters must follow the percent sign; "%4" at the end is refused.
            if (i + 2 >= s.size()) return std::nullopt;
            const int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, the letter A.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    // Checked after decoding, so "%0A" is caught like a raw line feed. The unsigned type keeps
    // bytes from 0x80 up from comparing as negative.
    for (unsigned char c : out)
        if (c < 0x20 || c == 0x7f) return std::nullopt;
    if (!isValidUtf8(out)) return std::nullopt;
    return out;
}

}  // namespace

std::optional<FormFields> FormFields::parse(std::string_view text, std::string& error) {
    FormFields form;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view pair = text.substr(start, end - start);
        start = end + 1;
        // Stray separators are tolerated, and empty text gives a form with no variables.
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        // "x" and "=1" are refused, while "x=" is a variable with an empty value.
        if (eq == std::string_view::npos || eq == 0) {
            error = "a variable without a name or value";
            return std::nullopt;
        }
        // An escaped "&" or "=" appears only after the split, so it stays part of the text.
        auto name = decode(pair.substr(0, eq));
        auto value = decode(pair.substr(eq + 1));
        if (!name || !value) {
            error = "a broken escape or text that is not UTF-8";
            return std::nullopt;
        }
        // Compares decoded names, so "a" and "%61" count as the same variable.
        if (form.values_.count(*name)) {
            error = "the variable " + *name + " is given twice";
            return std::nullopt;
        }
        if (form.values_.size() >= kMaxVariables) {
            error = "too many variables";
            return std::nullopt;
        }
        form.values_.emplace(std::move(*name), std::move(*value));
    }
    return form;
}

const std::string* FormFields::find(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<long long> digitsValue(const std::string* text, long long high) {
    // Twelve digits cannot overflow a long long; leading zeros count towards the limit.
    if (!text || text->empty() || text->size() > 12) return std::nullopt;
    long long v = 0;
    for (char c : *text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > high) return std::nullopt;
    return v;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07u;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its bytes are read.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, U+00E9.
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        // Smallest code point for each count of extra bytes; C0 80 decodes to 0, below 0x80, and
        // is refused as overlong.
        static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace pondrix::server
