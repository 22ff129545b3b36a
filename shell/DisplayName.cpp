/*
 * Checks display names and finds one to offer from the user's account entry. check trims,
 * validates and then counts; offered runs each candidate through it, so an offered name would also
 * pass when typed. A refusal travels back as text in the result.
 */
#include "shell/DisplayName.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/Utf8.h"

namespace pondrix {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

DisplayNameCheck DisplayName::check(std::string_view typed) {
    const std::string_view name = trimmed(typed);
    if (!px::Utf8::isValid(name)) return {{}, "The name is not valid text."};
    std::size_t characters = 0;
    // Steps over whole sequences, which relies on the validity check above, and counts code
    // points: a two-byte é is one character, an e with a separate combining accent is two.
    for (std::size_t i = 0; i < name.size(); i += px::Utf8::sequenceLength(name, i)) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // C0 controls and DEL, and the C1 controls U+0080 to U+009F (encoded C2 80 to C2 9F).
        const bool control =
            byte < 0x20 || byte == 0x7F ||
            (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0);
        if (control) return {{}, "The name may not hold control characters."};
        ++characters;
    }
    if (characters < kMinCharacters) return {{}, "The name needs at least 2 characters."};
    if (characters > kMaxCharacters) return {{}, "The name may have at most 24 characters."};
    return {std::string(name), {}};
}

std::string DisplayName::offered(std::string_view comment, std::string_view login) {
    // Without a comma, find gives npos and the whole comment is taken. An empty full name fails
    // the minimum length and so falls through to the login.
    const std::string_view fullName = comment.substr(0, comment.find(','));
    if (DisplayNameCheck c = check(fullName); c.accepted()) return c.name;
    if (DisplayNameCheck c = check(login); c.accepted()) return c.name;
    return {};
}

std::string DisplayName::offeredForThisUser() {
    const passwd* entry = getpwuid(getuid());
    if (!entry) return {};
    // offered returns a copy, which matters because a later getpwuid may overwrite the entry.
    return offered(entry->pw_gecos ? entry->pw_gecos : "", entry->pw_name ? entry->pw_name : "");
}

}  // namespace pondrix
