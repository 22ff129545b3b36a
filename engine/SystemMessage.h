#pragma once
// A message the desktop shows in a small window of its own, for what a player must read
// before the game ends (the game's own window is not up at that point).

#include <string>

namespace px {

/// Shows plain messages outside the game's window.
class SystemMessage {
public:
    /// Shows text under title and waits for the player to close it; false when there is no
    /// desktop to show it on.
    static bool show(const std::string& title, const std::string& text);
};

}  // namespace px
