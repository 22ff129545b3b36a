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

    int totalFrames() const { return total_; }
    void setTotalFrames(int n);
    int currentFrame() const { return frame_; }
    bool isPlaying() const { return playing_; }

    /// Shows a frame and stops there.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    /// Shows a frame and plays on from it (looping at the end unless a sequence ends).
    void gotoAndPlay(int frame);
    /// Plays the labelled sequence from its first frame; it stops on its last frame.
    void gotoAndPlay(const std::string& label);
    void play() { playing_ = true; }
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

    void enterFrame(double dtMs) override;
    const char* className() const override { return "MovieClip"; }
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
