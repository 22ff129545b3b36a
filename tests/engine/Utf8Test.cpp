/*
 * Pins down how UTF-8 text is checked, repaired, shortened and counted when it may hold broken
 * bytes. Each test walks a table of byte strings with the expected results. Repair works byte by
 * byte, while cutting and dropping keep whole characters together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"

namespace px {
namespace {

// U+FFFD, which stands for each byte that is not part of a character.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8, FindsAndReplacesEveryByteThatIsNotPartOfACharacter) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t firstInvalid;
        std::string cleaned;
    };
    // Offsets are in bytes: in "Acme\xE9 Corp" the bad byte follows four good ones, so
    // firstInvalid is 4. Well-formed bit patterns can still be invalid: C0 AF spells the slash in
    // two bytes, ED A0 80 is U+D800 and F4 90 80 80 is U+110000. Each of their bytes gets its own
    // replacement.
    const Case cases[] = {
        {"plain ASCII, longer than the eight-byte skip", "<update><data>x</data></update>",
         Utf8::npos, "<update><data>x</data></update>"},
        {"two, three and four bytes", "M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80", Utf8::npos,
         "M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a Latin-1 byte", "Acme\xE9 Corp", 4, "Acme" + kReplacement + " Corp"},
        {"a lead byte cut off at the end", "abcdefgh\xC3", 8, "abcdefgh" + kReplacement},
        {"a lone continuation byte", "\x80x", 0, kReplacement + "x"},
        {"an overlong slash", "a\xC0\xAF", 1, "a" + kReplacement + kReplacement},
        {"a surrogate", "\xED\xA0\x80", 0, kReplacement + kReplacement + kReplacement},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0,
         kReplacement + kReplacement + kReplacement + kReplacement},
        {"a character cut inside", "\xE2\x82x", 0, kReplacement + kReplacement + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8::firstInvalid(c.text), c.firstInvalid);
        EXPECT_EQ(Utf8::isValid(c.text), c.firstInvalid == Utf8::npos);
        EXPECT_EQ(Utf8::clean(c.text), c.cleaned);
        // The replacement is itself valid UTF-8, so cleaned text must pass the check.
        EXPECT_TRUE(Utf8::isValid(Utf8::clean(c.text)));
    }
}

TEST(Utf8, CutsOnlyBetweenCharacters) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string cut;
    };
    const std::string euro = "\xE2\x82\xAC";
    // The limit counts bytes, and a character that crosses it is left out whole: "ab" plus the
    // three-byte euro is 5 bytes, so a limit of 4 gives "ab". When even the first character does
    // not fit, the result is empty.
    const Case cases[] = {
        {"abc", 3, "abc"},
        {"abc", 10, "abc"},
        {"ab" + euro, 4, "ab"},
        {"ab" + euro, 5, "ab" + euro},
        {euro + euro, 5, euro},
        {"\xF0\x9F\x98\x80", 3, ""},
        {std::string(63, 'v') + "\xC3\xA9", 64, std::string(63, 'v')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::cut(c.text, c.maxBytes), c.cut) << c.text << " / " << c.maxBytes;
    }
}

TEST(Utf8, DropsAndCountsWholeCharacters) {
    struct Case {
        std::string text;
        std::string withoutLast;
        std::size_t count;
    };
    const std::string euro = "\xE2\x82\xAC", smile = "\xF0\x9F\x98\x80";
    // Empty text stays empty. In "a\x80\x80\x80\x80" no lead byte joins the continuation bytes, so
    // the count is 5 and dropping takes just the last byte.
    const Case cases[] = {
        {"", "", 0},
        {"a", "", 1},
        {"ab\xC3\xA9", "ab", 3},
        {"a" + euro, "a", 2},
        {euro + smile, euro, 2},
        {smile, "", 1},
        // Broken bytes count, and go, one at a time.
        {"a\xA9", "a", 2},
        {"a\xC3", "a", 2},
        {"\x82\xAC", "\x82", 2},
        {"a\x80\x80\x80\x80", "a\x80\x80\x80", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::dropLast(c.text), c.withoutLast) << c.text;
        EXPECT_EQ(Utf8::count(c.text), c.count) << c.text;
    }
}

}  // namespace
}  // namespace px
