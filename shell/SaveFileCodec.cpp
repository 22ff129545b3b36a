#include "shell/SaveFileCodec.h"

#include <cstdint>
#include <cstdio>

#include "engine/Utf8.h"

namespace pondrix {
namespace {

constexpr std::uint32_t kHeaderValue = 47;
constexpr std::size_t kHeaderBytes = 4;

/// Writes one unit as its own UTF-8 sequence at w and returns the position after it.
char* putUnit(char* w, std::uint32_t u) {
    if (u < 0x80) {
        *w++ = static_cast<char>(u);
    } else if (u < 0x800) {
        *w++ = static_cast<char>(0xC0 | (u >> 6));
        *w++ = static_cast<char>(0x80 | (u & 0x3F));
    } else {
        // Surrogate units land here too: the format writes them as they are.
        *w++ = static_cast<char>(0xE0 | (u >> 12));
        *w++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (u & 0x3F));
    }
    return w;
}

std::string hexByte(unsigned char b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", b);
    return buf;
}

DecodedSave failure(std::string reason) {
    return DecodedSave{false, {}, std::move(reason)};
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

/// Reads the file's sequences (each one unit, a four-byte one a surrogate pair) into the
/// bytes of the units, high half first. Returns an empty reason on success.
std::string unitsToBytes(std::string_view in, std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    // Every sequence gives at most two bytes per byte it spans (a one-byte sequence gives two).
    bytes.resize(2 * n);
    char* w = bytes.data();
    auto put = [&w](std::uint32_t u) {
        *w++ = static_cast<char>(u >> 8);
        *w++ = static_cast<char>(u & 0xFF);
    };
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b0 = p[i];
        // The common case first: a three-byte sequence of two plain text bytes.
        if (b0 >= 0xE0 && b0 <= 0xEF && n - i >= 3 && isContinuation(p[i + 1]) &&
            isContinuation(p[i + 2])) {
            const std::uint32_t cp =
                ((b0 & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
            if (cp < 0x800) return "overlong sequence at offset " + std::to_string(i);
            put(cp);
            i += 3;
            continue;
        }
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (b0 < 0x80) {
            len = 1;
            cp = b0;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            cp = b0 & 0x07;
        } else {
            return "invalid lead byte " + hexByte(b0) + " at offset " + std::to_string(i);
        }
        if (n - i < len) return "sequence cut short at offset " + std::to_string(i);
        for (std::size_t k = 1; k < len; ++k) {
            if (!isContinuation(p[i + k])) {
                return "bad continuation byte " + hexByte(p[i + k]) + " at offset " +
                       std::to_string(i + k);
            }
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) {
            return "overlong or out-of-range sequence at offset " + std::to_string(i);
        }
        if (len == 4) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
        i += len;
    }
    bytes.resize(static_cast<std::size_t>(w - bytes.data()));
    return {};
}

}  // namespace

std::string SaveFileCodec::encode(std::string_view xmlText) {
    const auto* text = reinterpret_cast<const unsigned char*>(xmlText.data());
    const std::size_t n = xmlText.size();
    std::string out;
    out.resize(2 + 3 * ((n + 1) / 2));
    char* w = out.data();
    // The header's bytes 00 00 00 2F make the units 0000 and 002F; the text then starts on
    // a unit boundary.
    w = putUnit(w, kHeaderValue >> 16);
    w = putUnit(w, kHeaderValue & 0xFFFF);
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) w = putUnit(w, (std::uint32_t{text[i]} << 8) | text[i + 1]);
    if (i < n) w = putUnit(w, std::uint32_t{text[i]} << 8);  // empty low half
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

DecodedSave SaveFileCodec::decode(std::string_view fileBytes) {
    if (fileBytes.empty()) return failure("the file is empty");
    std::string bytes;
    if (std::string reason = unitsToBytes(fileBytes, bytes); !reason.empty()) {
        return failure(std::move(reason));
    }
    if (bytes.size() < kHeaderBytes) return failure("the file is shorter than its header");
    // The header is skipped unread; the text runs to the end or to the first zero byte
    // after it (the empty half of an odd byte count).
    std::size_t end = bytes.find('\0', kHeaderBytes);
    if (end == std::string::npos) end = bytes.size();
    if (end == kHeaderBytes) return failure("the file holds no document text");
    std::string_view text(bytes.data() + kHeaderBytes, end - kHeaderBytes);
    // The serializer writes only well-formed UTF-8 (no surrogates, no overlong forms).
    if (std::size_t bad = px::Utf8::firstInvalid(text); bad != px::Utf8::npos) {
        return failure("document text has a broken character at offset " + std::to_string(bad));
    }
    bytes.erase(end);
    bytes.erase(0, kHeaderBytes);
    return DecodedSave{true, std::move(bytes), {}};
}

}  // namespace pondrix
