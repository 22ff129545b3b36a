/*
 * Validates a level document in full before adopting it, then answers lookups through a vector of
 * node handles that point into the adopted document. Parsing fills that vector, and the lookups
 * and the rearranging both depend on it, so parsing has to succeed first. Rearranging moves quest
 * nodes between levels while the level nodes stay put, which keeps the cached handles valid. Each
 * rearrangement acts on the current order, so a second call permutes again rather than starting
 * from the parsed order.
 */
#include "shell/LevelData.h"

#include <charconv>

#include "shell/XmlText.h"

namespace pondrix {
namespace {

// The end check rejects trailing characters, so "12" passes but "12x" and "1.5" fail. A minus sign
// is accepted; a leading space, a plus sign or a value too large for long is not.
bool isWholeNumber(std::string_view s) {
    if (s.empty()) return false;
    long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

bool LevelData::parse(std::string_view text, std::string& reason) {
    pugi::xml_document fresh;
    if (!XmlText::parse(text, fresh, reason)) return false;
    pugi::xml_node top = fresh.document_element();
    std::size_t count = 0;
    for (pugi::xml_node l = top.child("level"); l; l = l.next_sibling("level"), ++count) {
        const std::string where = "level " + std::to_string(count) + ": ";
        if (!l.attribute("name")) {
            reason = where + "no name";
            return false;
        }
        // A missing attribute reads as an empty string, which isWholeNumber refuses, so one test
        // covers both faults.
        if (!isWholeNumber(l.attribute("size").value())) {
            reason = where + "size missing or not a whole number";
            return false;
        }
        std::size_t games = 0;
        for (pugi::xml_node g = l.child("game"); g; g = g.next_sibling("game")) {
            if (!g.attribute("name")) {
                reason = where + "game " + std::to_string(games) + " has no name";
                return false;
            }
            ++games;
        }
        if (games != kGamesPerLevel) {
            reason = where + std::to_string(games) + " games instead of " +
                     std::to_string(kGamesPerLevel);
            return false;
        }
    }
    if (count == 0) {
        reason = "the root element holds no level";
        return false;
    }
    // Every check has passed by now; the earlier returns leave doc_ and levels_ untouched. The
    // handles are collected from doc_ after the move, in document order.
    doc_ = std::move(fresh);
    levels_.clear();
    levels_.reserve(count);
    for (pugi::xml_node l = root().child("level"); l; l = l.next_sibling("level")) {
        levels_.push_back(l);
    }
    reason.clear();
    return true;
}

pugi::xml_node LevelData::game(std::size_t i, std::size_t q) const {
    // An index out of range gives a null node, whose child is null too, so the loop ends at once.
    pugi::xml_node g = level(i).child("game");
    for (; g && q > 0; --q) g = g.next_sibling("game");
    return g;
}

std::string LevelData::displayName(std::size_t levelIndex) const {
    std::string_view name = level(levelIndex).attribute("name").value();
    std::size_t first = name.find('#');
    if (first == std::string_view::npos) return {};
    std::size_t second = name.find('#', first + 1);
    // For "a#Pond#b" the marks are at 1 and 6, giving four characters from 2: "Pond". Without a
    // second mark the rest of the name is taken.
    return std::string(name.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

int LevelData::permutationFor(std::string_view playerId, bool testMode) {
    if (testMode || playerId.empty()) return 0;
    char c = playerId.front();
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void LevelData::scrambleWords(int p) {
    if (p < 0 || p >= static_cast<int>(kPermutations.size())) return;
    // Groups start at 6, 11 and so on up to 216. With 12 levels only 6 to 10 move, since the next
    // group would need level 15.
    for (std::size_t s = kFirstMovingLevel; s + 4 <= kLastMovingLevel && s + 4 < levels_.size();
         s += 5) {
        switchElements(s, kPermutations[p]);
    }
}

void LevelData::switchElements(std::size_t groupStart, const std::array<int, 5>& permutation) {
    // Take the quests of all five levels as they stand before moving any, then move each
    // list, in order, to its new level. Moving the nodes gives the same document as
    // replacing them by copies, without copying the solution strings.
    std::array<std::vector<pugi::xml_node>, 5> quests;
    for (std::size_t k = 0; k < 5; ++k) {
        for (pugi::xml_node g = levels_[groupStart + k].child("game"); g;
             g = g.next_sibling("game")) {
            quests[k].push_back(g);
        }
    }
    for (std::size_t k = 0; k < 5; ++k) {
        // With row {0, 2, 3, 4, 1} and a group starting at 6, level 7's quests go to level 8 and
        // level 10's to level 7. Each row uses every offset once, so no level ends up with two
        // lists or none.
        pugi::xml_node target = levels_[groupStart + permutation[k]];
        for (pugi::xml_node g : quests[k]) target.append_move(g);
    }
}

}  // namespace pondrix
