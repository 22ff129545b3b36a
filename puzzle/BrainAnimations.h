#pragma once
// The three celebrations drawn around the brain of the level-completed panel: honey stars
// bursting outward, golden rings rippling out, and a shower of confetti. Each is a looping clip
// whose pieces are placed from its frame number, so a stopped clip rests on a quiet first frame.

#include <array>

#include "engine/DisplayObject.h"

namespace px {
class ArtLibrary;
class MovieClip;
}  // namespace px

namespace pondrix {

/// `mc_brain_animations`: the clips `mc_animation_1` to `mc_animation_3` over a square brain of
/// side size design units, centred on it. The art library must outlive the object.
class BrainAnimations : public px::DisplayObject {
public:
    /// How many animations there are.
    static constexpr int kCount = 3;

    /// Builds the clips over size x size units; the art library must outlive them.
    BrainAnimations(px::ArtLibrary& art, double size);

    /// Clip n, from 1 to kCount.
    px::MovieClip& animation(int n) { return *clips_.at(static_cast<std::size_t>(n - 1)); }
    /// Plays clip n and shows it; the others stop on their first frame and hide.
    void play(int n);
    /// Stops every clip on its first frame and hides it.
    void stopAll();

    /// The class name shown in tree dumps.
    const char* className() const override { return "BrainAnimations"; }

private:
    void buildStars(px::ArtLibrary& art, px::MovieClip& clip);
    void buildRings(px::MovieClip& clip);
    void buildConfetti(px::MovieClip& clip);
    double size_;
    std::array<px::MovieClip*, kCount> clips_{};
};

}  // namespace pondrix
