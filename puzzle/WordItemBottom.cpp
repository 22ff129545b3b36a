/*
 * Builds the slot by making one letter box per character and placing the boxes left to right.
 */
#include "puzzle/WordItemBottom.h"

#include "puzzle/LetterItemBottom.h"

namespace pondrix {

WordItemBottom::WordItemBottom(PlayfieldHost& host, std::string wordIn) : word(std::move(wordIn)) {
    name = "word_" + word;
    mouseEnabled = false;
    mouseChildren = false;
    createBottomLetters(host);
}

void WordItemBottom::createBottomLetters(PlayfieldHost& host) {
    letters_.clear();
    // The raw pointers go first, so none outlives its box.
    destroyAllOwned();
    double letterX = kFirstX;
    double previousWidth = 0;
    for (std::size_t k = 0; k < word.size(); ++k) {
        auto& l = make<LetterItemBottom>(host, static_cast<int>(k), word[k]);
        // With boxes 30 wide, x runs 20, 51, 82.
        if (k > 0) letterX += previousWidth + kSpacing;
        l.x = letterX;
        previousWidth = l.width();
        letters_.push_back(&l);
    }
}

}  // namespace pondrix
