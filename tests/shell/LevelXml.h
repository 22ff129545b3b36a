#pragma once
// Small generated level data documents for the shell's tests.

#include <cstddef>
#include <string>

namespace pondrix::testing {

/// The text of quest q of level i in levelXml(), so a test can tell where a quest came from.
inline std::string questText(std::size_t level, std::size_t quest) {
    return "L" + std::to_string(level) + "Q" + std::to_string(quest) + ":0x0";
}

/// A level data document of n levels named "L<i>#Level <i>#x" with size "<i mod 13 + 1>", each with
/// ten quests whose text is questText(i, q).
inline std::string levelXml(std::size_t n) {
    std::string s = "<levels>";
    for (std::size_t i = 0; i < n; ++i) {
        s += "<level name=\"L" + std::to_string(i) + "#Level " + std::to_string(i) +
             "#x\" size=\"" + std::to_string(i % 13 + 1) + "\">";
        for (std::size_t q = 0; q < 10; ++q) {
            s += "<game name=\"Animals\">" + questText(i, q) + "</game>";
        }
        s += "</level>";
    }
    return s + "</levels>";
}

}  // namespace pondrix::testing
