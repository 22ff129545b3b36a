/*
 * Parses a stored hint text into per-word lists of string entries and joins them back, so entries
 * that are not touched keep their exact spelling. A record standing at "-1" has no lists, so
 * target finds nothing and reveal changes nothing until repair has built them. Changes stay in
 * this object until the caller takes text() and stores it.
 */
#include "puzzle/HintRecord.h"

namespace pondrix {

namespace {
// Empty pieces are kept: "1,,0" gives three parts and an empty string gives one empty part, so
// text() can rebuild the input exactly.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = s.find(sep, start);
        parts.emplace_back(
            s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}
}  // namespace

HintRecord::HintRecord(std::string_view text) {
    if (text == kNothing) {
        isNothing_ = true;
        nothing_ = std::string(text);
        return;
    }
    for (const std::string& part : split(text, '|')) lists_.push_back(split(part, ','));
}

bool HintRecord::repair(const std::vector<std::string>& words, bool checkWordCount) {
    const std::string before = text();
    const std::size_t parts = isNothing_ ? 1 : lists_.size();
    if (checkWordCount && parts != words.size()) {
        isNothing_ = true;
        lists_.clear();
    }
    // A wrong word count and "-1" share this rebuild: for CAT and OX the text becomes "0,0,0|0,0".
    if (isNothing_) {
        isNothing_ = false;
        lists_.clear();
        for (const std::string& w : words) lists_.emplace_back(w.size(), "0");
    }
    return text() != before;
}

HintTarget HintRecord::target(const std::vector<std::string>& words,
                              const std::vector<bool>& found) const {
    HintTarget best;
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (w < found.size() && found[w]) continue;
        if (w >= lists_.size()) continue;
        const auto& list = lists_[w];
        // Only letters before the best one so far are tried, and the strict comparison lets the
        // earlier word win a tie. With "1,0,0|0,0,0" and neither word found, word 0 offers letter
        // 1, then word 1 beats it with letter 0.
        for (std::size_t j = 0; j < words[w].size() && static_cast<int>(j) < best.letter; ++j) {
            // A letter the list does not reach was never revealed.
            if (j >= list.size() || list[j] == "0") {
                best = {static_cast<int>(w), static_cast<int>(j)};
                break;
            }
        }
    }
    return best;
}

void HintRecord::reveal(HintTarget t, const std::vector<std::string>& words) {
    if (!t.valid() || t.word < 0 || static_cast<std::size_t>(t.word) >= lists_.size() ||
        static_cast<std::size_t>(t.word) >= words.size())
        return;
    const auto word = static_cast<std::size_t>(t.word);
    const auto letter = static_cast<std::size_t>(t.letter);
    if (t.letter < 0 || letter >= words[word].size()) return;
    auto& list = lists_[word];
    // A short list grows to the letter; the letters it skips stay unrevealed.
    if (letter >= list.size()) list.resize(letter + 1, "0");
    // assign, not = "1": GCC 12 warns falsely about the literal at -O3.
    list[letter].assign(1, '1');
}

// Only an exact "1" counts here, while target() passes over anything but "0", so an entry such as
// "2" is neither shown nor offered.
bool HintRecord::revealed(int word, int letter) const {
    if (word < 0 || letter < 0 || static_cast<std::size_t>(word) >= lists_.size()) return false;
    const auto& list = lists_[static_cast<std::size_t>(word)];
    return static_cast<std::size_t>(letter) < list.size() &&
           list[static_cast<std::size_t>(letter)] == "1";
}

std::string HintRecord::text() const {
    if (isNothing_) return nothing_;
    std::string out;
    for (std::size_t w = 0; w < lists_.size(); ++w) {
        if (w) out += '|';
        for (std::size_t j = 0; j < lists_[w].size(); ++j) {
            if (j) out += ',';
            out += lists_[w][j];
        }
    }
    return out;
}

}  // namespace pondrix
