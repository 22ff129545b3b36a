#pragma once
// The player id as the game makes it: twelve characters, a digit and then eleven of
// "0"-"9" and "a"-"z".

#include <string_view>

namespace pondrix::server {

/// Whether text is a player id in the game's own format.
inline bool isPlayerId(std::string_view text) {
    if (text.size() != 12 || text[0] < '0' || text[0] > '9') return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

}  // namespace pondrix::server
