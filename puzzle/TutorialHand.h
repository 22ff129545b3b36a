#pragma once
// The tutorial hand `mc_hand` of the very first quest: frame 1 is its empty resting frame; from
// frame 2 it shows a finger pressing and sliding across the board, again and again.

#include "engine/MovieClip.h"

namespace px {
class Shape;
}

namespace pondrix {

class PlayfieldHost;

/// The hand. Takes no touches. The host outlives it.
class TutorialHand : public px::MovieClip {
public:
    /// Builds the hidden hand on host, which must outlive it.
    explicit TutorialHand(PlayfieldHost& host);

    /// Plays the pointing animation from frame 2, looping.
    void point() { gotoAndPlay(2); }
    /// Shows the empty resting frame.
    void rest() { gotoAndStop(1); }
    /// Whether the pointing animation is running.
    bool pointing() const { return isPlaying() && currentFrame() > 1; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "TutorialHand"; }

private:
    void showFrame(int frame);
    px::DisplayObject* hand_ = nullptr;
    px::Shape* touch_ = nullptr;
};

}  // namespace pondrix
