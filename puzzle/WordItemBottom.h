#pragma once
// The answer slot of one hidden word: a row of letter boxes, as many as the word has letters.
// Its children are exactly its slot letters in letter order.

#include <string>
#include <vector>

#include "engine/DisplayObject.h"

namespace pondrix {

class LetterItemBottom;
class PlayfieldHost;

/// A slot. Owns its slot letters; the host outlives it.
class WordItemBottom : public px::DisplayObject {
public:
    /// Horizontal place of the first box's centre, and the space between boxes.
    static constexpr double kFirstX = 20;
    static constexpr double kSpacing = 1;

    /// The row of hidden boxes for word; host must outlive it.
    WordItemBottom(PlayfieldHost& host, std::string word);

    std::string word;    ///< the word as written in the solution string
    bool found = false;  ///< set once the word has been traced

    /// The slot letters in letter order.
    const std::vector<LetterItemBottom*>& lettersArray() const { return letters_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "WordItemBottom"; }

private:
    void createBottomLetters(PlayfieldHost& host);
    std::vector<LetterItemBottom*> letters_;
};

}  // namespace pondrix
