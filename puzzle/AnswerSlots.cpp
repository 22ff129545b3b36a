/*
 * Lays out the answer's word slots in centred lines and slides the whole block in. build replaces
 * the slots, flow then gives them their positions, and animateIn moves the container itself, so
 * the slots' own coordinates stay as flow left them.
 */
#include "puzzle/AnswerSlots.h"

#include <cmath>

#include "engine/Tweener.h"
#include "puzzle/LetterItemBottom.h"
#include "puzzle/PlayfieldHost.h"
#include "puzzle/WordItemBottom.h"

namespace pondrix {

AnswerSlots::AnswerSlots(PlayfieldHost& host) : host_(host), tasks_(host.tweens()) {
    name = "mc_letters_bottom";
    mouseEnabled = false;
    mouseChildren = false;
}

void AnswerSlots::build(const std::vector<std::string>& words) {
    // The running tween is stopped and the slot pointers are dropped before the words they point
    // to are destroyed.
    host_.tweens().killTweensOf(*this);
    slots_.clear();
    destroyAllOwned();
    for (const std::string& w : words) slots_.push_back(&make<WordItemBottom>(host_, w));
}

// Fills each line from the left and breaks when the next slot doesn't fit, then centres each line.
// The first slot is placed even if it is wider than the line. With no slots both loops are skipped
// and the result is 0.
std::size_t AnswerSlots::flow(double lineWidth) {
    double w = 0, lineY = kFirstLineY;
    std::vector<std::size_t> lineStarts;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        WordItemBottom& s = *slots_[i];
        // w already includes the gap after the previous slot, and the gap after this one is
        // counted too; an exact fit also breaks the line.
        if (i == 0 || w + s.width() + kGapAcross < lineWidth) {
            if (i == 0) lineStarts.push_back(0);
            s.x = w;
            s.y = lineY;
            w = s.x + s.width() + kGapAcross;
        } else {
            const WordItemBottom& previous = *slots_[i - 1];
            lineY = previous.y + previous.height() + kGapDown;
            lineStarts.push_back(i);
            s.x = 0;
            s.y = lineY;
            w = s.width() + kGapAcross;
        }
    }
    for (std::size_t n = 0; n < lineStarts.size(); ++n) {
        const std::size_t first = lineStarts[n];
        const std::size_t last =
            n + 1 < lineStarts.size() ? lineStarts[n + 1] - 1 : slots_.size() - 1;
        // Centring goes by the letters as drawn, not by the slots' widths. For a line width of 300
        // and 221 drawn, the shift is floor(39.5) - 5 = 34.
        const double shift = std::floor((lineWidth - drawnWidth(first, last)) / 2) - 5;
        for (std::size_t i = first; i <= last; ++i) slots_[i]->x += shift;
    }
    return lineStarts.size();
}

// The first letter found sets both edges, so the zeros they start with never count. A range
// without letters gives 0.
double AnswerSlots::drawnWidth(std::size_t first, std::size_t last) const {
    double left = 0, right = 0;
    bool any = false;
    for (std::size_t i = first; i <= last; ++i) {
        for (LetterItemBottom* l : slots_[i]->lettersArray()) {
            const double letterX = slots_[i]->x + l->x;
            const double l0 = letterX + LetterItemBottom::kLeft, r0 = l0 + LetterItemBottom::kWidth;
            left = any ? std::min(left, l0) : l0;
            right = any ? std::max(right, r0) : r0;
            any = true;
        }
    }
    return any ? right - left : 0;
}

// The resting height is noted before the block is moved: from y = 100 it starts at 150,
// transparent, and returns to 100.
void AnswerSlots::animateIn() {
    host_.tweens().killTweensOf(*this);
    const double restY = y;
    restY_ = restY;
    y = restY + 50;
    alpha = 0;
    tasks_.to(*this, 0.5, {.y = restY, .alpha = 1}, {.delay = 0.2, .ease = px::Ease::EaseOutBack});
}

// While the block is being tweened its y is only a passing value, so the noted height is given
// instead.
double AnswerSlots::restingY() const {
    return host_.tweens().isTweening(*this) ? restY_ : y;
}

// If a word occurs twice, the slot built first is returned; an absent word gives null.
WordItemBottom* AnswerSlots::firstSlotOf(const std::string& word) const {
    for (WordItemBottom* s : slots_)
        if (s->word == word) return s;
    return nullptr;
}

}  // namespace pondrix
