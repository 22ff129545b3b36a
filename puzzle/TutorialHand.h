#pragma once
// The tutorial hand `mc_hand` of the very first quest: frame 1 is its empty resting frame; from
// frame 2 it shows a finger pressing and sliding across the board, again and again.

#include <vector>

#include "engine/Geometry.h"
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
    /// The fingertip's slide: it presses at the first point and passes through the others in
    /// turn (points in the parent's units); the picture is drawn size units high.
    void trace(std::vector<px::Point> points, double size);
    /// Where the fingertip is now, in the parent's units.
    px::Point fingertip() const;
    /// The hand's picture, for what it covers.
    const px::DisplayObject& picture() const { return *hand_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "TutorialHand"; }

private:
    void showFrame(int frame);
    px::DisplayObject* hand_ = nullptr;
    px::Shape* touch_ = nullptr;
    std::vector<px::Point> slide_;  // from the first point of the trace
    double size_;
};

}  // namespace pondrix
