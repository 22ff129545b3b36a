#pragma once
// The main menu's brain button: a big brain holding the player's IQ score, with three small
// animations of which one plays at each opening of the menu.

#include <array>

#include "menus/MainButton.h"

namespace px {
class ArtLibrary;
class FontLibrary;
class MovieClip;
class PictureCache;
}  // namespace px

namespace pondrix {

/// The brain button `btn_iq`, drawn from (0, 0) over kSize x kSize. It holds the IQ text
/// `mc_intelligence` and the clip `mc_brain_animations` with `mc_animation_1` to
/// `mc_animation_3`. The fonts, the art and the pictures must outlive it.
class BrainButton : public MainButton {
public:
    /// Builds the brain, its IQ text and its three animations.
    BrainButton(px::FontLibrary& fonts, px::ArtLibrary& art, px::PictureCache& pictures);

    /// The IQ text container (its field is "txt"); the screen sets and snapshots it.
    px::DisplayObject& intelligence() { return *iq_; }
    /// Centres the IQ text's snapshot on its plate.
    void centreIntelligence();
    /// Stops all three animations on their first frame and hides them.
    void stopAnimations();
    /// Stops and hides all three, then plays animation k (1 to 3) from its first frame.
    void playAnimation(int k);
    /// Animation k (1 to 3).
    px::MovieClip& animation(int k) const { return *animations_[static_cast<std::size_t>(k - 1)]; }

    /// The button's width and height.
    static constexpr double kSize = 220;
    /// How many animations the brain has.
    static constexpr int kAnimations = 3;
    /// The class name shown in tree dumps.
    const char* className() const override { return "BrainButton"; }

private:
    void buildStars(px::MovieClip& clip, px::ArtLibrary& art);
    void buildBubbles(px::MovieClip& clip);
    void buildOrbit(px::MovieClip& clip);
    px::DisplayObject* iq_;
    std::array<px::MovieClip*, kAnimations> animations_{};
};

}  // namespace pondrix
