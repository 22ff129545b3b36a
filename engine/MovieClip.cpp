/*
 * Steps a clip through numbered frames: each change of frame goes through show(), which clamps it,
 * switches the layers and fires onFrame. enterFrame() turns elapsed milliseconds into whole steps
 * and carries the remainder over. A non-empty sequence_ makes playback end at sequenceEnd_ instead
 * of looping; going to a frame by number clears it.
 */
#include "engine/MovieClip.h"

#include <algorithm>
#include <utility>

namespace px {

MovieClip::MovieClip(int totalFrames, double fps) : total_(std::max(1, totalFrames)), fps_(fps) {}

void MovieClip::setTotalFrames(int n) {
    total_ = std::max(1, n);
    if (frame_ > total_) show(total_);
}

void MovieClip::show(int frame) {
    frame = std::clamp(frame, 1, total_);
    bool changed = frame != frame_;
    frame_ = frame;
    for (auto& [f, layer] : layers_) layer->visible = (f == frame_);
    if (changed && onFrame) onFrame(frame_);
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    sequence_.clear();
    bool same = std::clamp(frame, 1, total_) == frame_;
    show(frame);
    if (same && onFrame) onFrame(frame_);  // callers rely on the hook to draw the first look
}

void MovieClip::gotoAndStop(const std::string& label) {
    // 0 can mean an unknown label because frames count from 1.
    if (int f = labelFrame(label)) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
    sequence_.clear();
    accumulated_ = 0;
    show(frame);
    playing_ = true;
}

void MovieClip::gotoAndPlay(const std::string& label) {
    auto it = labels_.find(label);
    if (it == labels_.end()) return;
    accumulated_ = 0;
    show(it->second.first);
    sequence_ = label;
    sequenceEnd_ = it->second.second;
    playing_ = true;
}

void MovieClip::addLabel(const std::string& label, int first, int last) {
    labels_[label] = {std::clamp(first, 1, total_), std::clamp(last, 1, total_)};
}

int MovieClip::labelFrame(const std::string& label) const {
    auto it = labels_.find(label);
    return it == labels_.end() ? 0 : it->second.first;
}

DisplayObject& MovieClip::frameLayer(int frame) {
    auto it = layers_.find(frame);
    if (it != layers_.end()) return *it->second;
    DisplayObject& layer = make<DisplayObject>();
    layer.name = "frame" + std::to_string(frame);
    layer.visible = frame == frame_;
    layers_[frame] = &layer;
    return layer;
}

void MovieClip::enterFrame(double dtMs) {
    if (!playing_ || fps_ <= 0) return;
    accumulated_ += dtMs;
    const double step = 1000.0 / fps_;
    // At 25 fps a step is 40 ms, so 100 ms advances two frames and leaves 20 ms. playing_ is
    // tested again because onFrame may stop the clip.
    while (accumulated_ >= step && playing_) {
        accumulated_ -= step;
        // Tested before advancing, so the last frame stays up for a full step before the end is
        // reported.
        if (!sequence_.empty() && frame_ >= sequenceEnd_) {
            playing_ = false;
            // Emptied before the hook runs, so a sequence the hook starts is not wiped.
            std::string ended = std::exchange(sequence_, {});
            if (onSequenceEnd) onSequenceEnd(ended);
            break;
        }
        show(frame_ >= total_ ? 1 : frame_ + 1);
    }
}

}  // namespace px
