/*
 * Checks that the save codec writes text to the expected bytes, reads it back, and refuses damaged
 * input with a reason. The text's bytes are packed two to a 16-bit unit, first byte high, and each
 * unit is written as a UTF-8 style sequence after the header 00 2F. The tables feed encode() and
 * decode() with such byte strings, and the last test cuts and alters an encoded file.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shell/SaveFileCodec.h"

namespace pondrix {
namespace {

// Takes ints because a value such as 0xE6 in a braced list of signed char would be a narrowing
// error. Pushing byte by byte keeps a 0x00 inside the string, where a plain literal would end at
// it.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

std::string hex(const std::string& s) {
    std::string out;
    char buf[4];
    // The loop variable is unsigned so that 0xE6 prints as E6; a negative char would widen to int
    // and print as FFFFFFE6.
    for (unsigned char c : s) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    return out;
}

struct RoundTrip {
    const char* what;
    std::string text;
    std::string file;  // expected file bytes; empty when only the round trip is checked
};

TEST(SaveFileCodec, EncodesToTheExpectedBytesAndReadsBackTheSameText) {
    // In the first case the bytes 61 62 63 become the units 0x6162 and 0x6300, the odd last byte
    // padded with a zero low half. They are written as E6 85 A2 and E6 8C 80, and decoding must
    // drop the padding again.
    const std::vector<RoundTrip> cases = {
        {"worked example, odd byte count", "abc",
         bytes({0x00, 0x2F, 0xE6, 0x85, 0xA2, 0xE6, 0x8C, 0x80})},
        {"even byte count", "ab", bytes({0x00, 0x2F, 0xE6, 0x85, 0xA2})},
        {"one byte: last unit has an empty low half", "a", bytes({0x00, 0x2F, 0xE6, 0x84, 0x80})},
        {"unit below 0x800 as two bytes", "\x01Z", bytes({0x00, 0x2F, 0xC5, 0x9A})},
        {"two-byte character", "\xC3\xA9", bytes({0x00, 0x2F, 0xEC, 0x8E, 0xA9})},
        {"unit in the surrogate range as three bytes", "\xD8\xA8",
         bytes({0x00, 0x2F, 0xED, 0xA2, 0xA8})},
        {"three-byte character, odd count", "\xE2\x82\xAC",
         bytes({0x00, 0x2F, 0xEE, 0x8A, 0x82, 0xEA, 0xB0, 0x80})},
        {"four-byte character", "\xF0\x9F\x98\x80",
         bytes({0x00, 0x2F, 0xEF, 0x82, 0x9F, 0xE9, 0xA2, 0x80})},
        {"a document with mixed text",
         "<update><data><hints>10</hints><uniqueID>Caf\xC3\xA9#\xE2\x82\xAC#7abc</uniqueID>"
         "</data><words/></update>\xF0\x9F\x98\x80!",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = SaveFileCodec::encode(c.text);
        if (!c.file.empty()) {
            EXPECT_EQ(hex(file), hex(c.file));
        }
        EXPECT_EQ(hex(file.substr(0, 2)), "00 2F ");
        DecodedSave back = SaveFileCodec::decode(file);
        ASSERT_TRUE(back.ok) << back.reason;
        EXPECT_EQ(back.text, c.text);
    }
}

TEST(SaveFileCodec, ReadsFilesOtherWritersMayProduce) {
    struct Case {
        const char* what;
        std::string file;
        std::string text;
    };
    // The header is two units, not two bytes: C4 81 C4 81 is 0x0101 twice, and the text starts at
    // the fifth byte.
    const std::vector<Case> cases = {
        // The units D8A8 DCA0 written as one four-byte sequence (the code point of that
        // surrogate pair) instead of two three-byte ones.
        {"surrogate pair as one four-byte sequence", bytes({0x00, 0x2F, 0xF0, 0xBA, 0x82, 0x90}),
         "\xD8\xA8\xDC\x90"},
        {"header value other than 47 is not examined",
         bytes({0xC4, 0x81, 0xC4, 0x81, 0xE6, 0x84, 0x80}), "a"},
        {"text ends at the first zero byte after the header",
         bytes({0x00, 0x2F, 0xE6, 0x85, 0xA2, 0x00, 0x63, 0x64}), "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedSave back = SaveFileCodec::decode(c.file);
        ASSERT_TRUE(back.ok) << back.reason;
        EXPECT_EQ(back.text, c.text);
    }
}

TEST(SaveFileCodec, RefusesDamagedFilesWithAReason) {
    struct Case {
        const char* what;
        std::string file;
    };
    // E0 80 80 and C0 80 would both spell 0 in more bytes than it needs, and F4 90 80 80 would be
    // 0x110000, one past the last code point.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"shorter than the header", bytes({0x00})},
        {"header without text", bytes({0x00, 0x2F})},
        {"stray continuation byte", bytes({0x00, 0x2F, 0x80})},
        {"invalid lead byte", bytes({0x00, 0x2F, 0xFF, 0x41})},
        {"sequence cut short", bytes({0x00, 0x2F, 0xE6, 0x85})},
        {"bad continuation", bytes({0x00, 0x2F, 0xE6, 0x41, 0x41})},
        {"overlong three-byte form", bytes({0x00, 0x2F, 0xE0, 0x80, 0x80})},
        {"two-byte overlong lead", bytes({0x00, 0x2F, 0xC0, 0x80})},
        {"beyond the last code point", bytes({0x00, 0x2F, 0xF4, 0x90, 0x80, 0x80})},
        // Units 0x002F 0xC328: the text bytes C3 28 are not UTF-8.
        {"text that is not UTF-8", bytes({0x00, 0x2F, 0xEC, 0x8C, 0xA8})},
        // Units 0xEDA0 0x8000: the text holds an encoded surrogate.
        {"text holding a surrogate", bytes({0x00, 0x2F, 0xEE, 0xB6, 0xA0, 0xE8, 0x80, 0x80})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedSave back = SaveFileCodec::decode(c.file);
        EXPECT_FALSE(back.ok);
        EXPECT_FALSE(back.reason.empty());
        EXPECT_TRUE(back.text.empty());
    }
}

TEST(SaveFileCodec, CutOrCorruptedFilesNeverReadOutOfBounds) {
    // Every cut of a file and a few thousand single-byte changes: each either decodes or
    // fails with a reason; the sanitizers catch any read past the input.
    const std::string text =
        "<update><data><hints>\xE2\x82\xAC\xF0\x9F\x98\x80</hints></data>"
        "<words><level done=\"0\"/></words></update>";
    const std::string file = SaveFileCodec::encode(text);
    // A cut between units may still decode, to a shorter text; rfind at position 0 then tests that
    // the original begins with it.
    for (std::size_t n = 0; n < file.size(); ++n) {
        DecodedSave back = SaveFileCodec::decode(std::string_view(file).substr(0, n));
        EXPECT_TRUE(back.ok || !back.reason.empty());
        if (back.ok) {
            EXPECT_EQ(text.rfind(back.text, 0), 0u) << "a cut gives a prefix";
        }
    }
    // The fixed seed repeats the same damage in each run. The decoded text is not compared,
    // because a changed byte may still give other valid text.
    std::mt19937 random(12345);
    for (int round = 0; round < 4000; ++round) {
        std::string damaged = file;
        damaged[random() % damaged.size()] = static_cast<char>(random() & 0xFF);
        DecodedSave back = SaveFileCodec::decode(damaged);
        EXPECT_TRUE(back.ok || !back.reason.empty());
    }
}

}  // namespace
}  // namespace pondrix
