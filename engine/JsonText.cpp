/*
 * Encodes text as one JSON string in a single pass: multi-byte sequences that Utf8 recognises are
 * copied whole, special characters are escaped, and a byte outside such a sequence becomes an
 * escaped U+FFFD.
 */
#include "engine/JsonText.h"

#include <cstdio>

#include "engine/Utf8.h"

namespace px {

std::string JsonText::quote(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t n = Utf8::sequenceLength(text, i);
            if (n == 0) {
                out += "\\ufffd";
                // Only one byte is skipped, so a good character right after a bad byte survives.
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    return out;
}

}  // namespace px
