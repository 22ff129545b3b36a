#pragma once
// One letter box of an answer slot. Its origin stands 15 units in from the box's left edge (so the
// first box of a slot starts 5 units into it and lines centre exactly) and halfway down. Three
// states, told by the opacity of its letter and its frame: hidden (letter clear, or faint in the
// test build; frame 1 the empty box), revealed by a hint (letter shown; frame 1) and found (letter
// shown; frame 2, the honey box).

#include "engine/MovieClip.h"

namespace pondrix {

class PlayfieldHost;

/// A slot letter. The host outlives it.
class LetterItemBottom : public px::MovieClip {
public:
    /// The box's size in design units; its width sets how long a slot is.
    static constexpr double kWidth = 24;
    static constexpr double kHeight = 30;
    /// The box's left edge and its centre, from the origin.
    static constexpr double kLeft = -15;
    static constexpr double kCentreX = kLeft + kWidth / 2;

    /// A hidden slot letter showing letter (in capitals) at index in its word.
    LetterItemBottom(PlayfieldHost& host, int index, char letter);

    int i;        ///< its index in the word
    char letter;  ///< the word's letter there, in capitals

    /// The letter's picture, whose opacity tells the state.
    px::DisplayObject& txt() { return *text_; }
    /// Shows the letter (hint or found).
    void reveal() { text_->alpha = 1; }
    /// The found look: letter shown on the honey box.
    void showFound();
    /// Whether the letter shows.
    bool revealed() const { return text_->alpha >= 1; }
    /// Whether the box shows its found look.
    bool found() const { return currentFrame() == 2; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "LetterItemBottom"; }

private:
    px::DisplayObject* text_ = nullptr;
};

}  // namespace pondrix
