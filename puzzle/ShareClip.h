#pragma once
// The share clip `mc_bitmap_to_share`: the frame a picture of the puzzle is shared in. Its
// holder `myLoader` has a background and, only while a picture is being made, the puzzle's
// picture above it; the footer band `def` stands on the bottom edge with two store badges.
// It is never shown on screen.

#include "engine/DisplayObject.h"
#include "engine/Picture.h"

namespace px {
class FontLibrary;
class Renderer;
}  // namespace px

namespace pondrix {

/// The share clip of the puzzle screen, which owns it.
class ShareClip : public px::DisplayObject {
public:
    /// The footer band's height in design units.
    static constexpr double kFooterHeight = 64;

    /// Builds the holder and the footer band; hidden.
    explicit ShareClip(px::FontLibrary& fonts);

    /// Lays the clip out on a visible area of w x h design units.
    void layout(double w, double h);
    /// Frames a picture of screen (as it now shows, over the visible area) in the clip and
    /// returns the clip's picture at density pixels a unit; the holder is emptied again.
    px::Picture frame(px::DisplayObject& screen, px::Renderer& renderer, double density);

    /// The holder `myLoader`.
    px::DisplayObject& myLoader() { return *loader_; }
    /// The footer band `def`.
    px::DisplayObject& def() { return *footer_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "ShareClip"; }

private:
    px::DisplayObject* loader_;
    px::DisplayObject* loaderBg_;
    px::DisplayObject* footer_;
    px::DisplayObject* footerBg_;
    px::DisplayObject* apple_;
    px::DisplayObject* google_;
    double w_ = 0, h_ = 0;
};

}  // namespace pondrix
