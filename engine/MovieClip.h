#pragma once
// A display object with numbered frames (counted from 1): going to a frame and stopping,
// playing on from a frame at a frame rate, and labelled sequences. A frame's look comes
// from its layer (a child shown only on that frame) and from the onFrame hook.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/DisplayObject.h"

namespace px {

/// A clip of frames. Layers are owned children of the clip.
class MovieClip : public DisplayObject {
public:
    /// A clip of totalFrames frames playing at fps frames per second.
    explicit MovieClip(int totalFrames = 1, double fps = 30);

    /// How many frames the clip has.
    int totalFrames() const { return total_; }
    /// Changes the frame count (at least 1), moving back to the last frame if past it.
    void setTotalFrames(int n);
    /// The frame shown now, from 1.
    int currentFrame() const { return frame_; }
    /// Whether the clip is advancing on its own.
    bool isPlaying() const { return playing_; }

    /// Shows a frame and stops there.
    void gotoAndStop(int frame);
    /// Shows the first frame of a label and stops there; unknown labels are ignored.
    void gotoAndStop(const std::string& label);
    /// Shows a frame and plays on from it (looping at the end unless a sequence ends).
    void gotoAndPlay(int frame);
    /// Plays the labelled sequence from its first frame; it stops on its last frame.
    void gotoAndPlay(const std::string& label);
    /// Plays on from the current frame.
    void play() { playing_ = true; }
    /// Stops on the current frame.
    void stop() { playing_ = false; }

    /// Names frames first..last as a sequence.
    void addLabel(const std::string& label, int first, int last);
    /// The first frame of a label, or 0.
    int labelFrame(const std::string& label) const;

    /// The container shown only while frame is current (made on first use).
    DisplayObject& frameLayer(int frame);
    /// Called whenever the shown frame changes, with the new frame.
    std::function<void(int)> onFrame;
    /// Called when a playing sequence reaches its last frame.
    std::function<void(const std::string&)> onSequenceEnd;

    /// Advances the frames by the time passed while playing.
    void enterFrame(double dtMs) override;
    /// The class name shown in tree dumps.
    const char* className() const override { return "MovieClip"; }
    /// The current frame, for tree dumps.
    int frameNumber() const override { return frame_; }

private:
    void show(int frame);
    int total_;
    int frame_ = 1;
    double fps_;
    double accumulated_ = 0;
    bool playing_ = false;
    std::string sequence_;
    int sequenceEnd_ = 0;
    std::map<std::string, std::pair<int, int>> labels_;
    std::map<int, DisplayObject*> layers_;
};

}  // namespace px
