#pragma once
// The name a desktop player shows on the leaderboard and in the competition: the rules a
// typed name must meet, and the name offered before the player types anything.

#include <string>
#include <string_view>

namespace pondrix {

/// A display name checked against the rules, or the reason it was refused.
struct DisplayNameCheck {
    std::string name;     ///< the trimmed name; empty when refused
    std::string refusal;  ///< why the name was refused; empty when accepted
    /// Whether the name was accepted.
    bool accepted() const { return refusal.empty(); }
};

/// The rules of a display name.
class DisplayName {
public:
    /// The shortest and longest name, in characters after trimming.
    static constexpr std::size_t kMinCharacters = 2;
    static constexpr std::size_t kMaxCharacters = 24;

    /// Trims spaces at both ends, then accepts well-formed text of 2 to 24 characters with
    /// no control character.
    static DisplayNameCheck check(std::string_view typed);
    /// The name offered first: the full name of an account entry's comment field (the part
    /// before its first comma), else the login name, else nothing, each only when it passes.
    static std::string offered(std::string_view comment, std::string_view login);
    /// The name offered to the user running the game, from their account entry.
    static std::string offeredForThisUser();
};

}  // namespace pondrix
