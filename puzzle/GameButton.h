#pragma once
// The buttons of the puzzle screen: a rounded body with a soft top-to-bottom gradient over a
// darker rim and a drop edge, an icon from the shell's art, and for wide buttons a caption.

#include <string>

#include "engine/DisplayObject.h"
#include "engine/Geometry.h"

namespace px {
class ArtLibrary;
class FontLibrary;
}  // namespace px

namespace pondrix {

/// One button's colours, from the light top of its body to its rim.
struct ButtonPalette {
    px::Color top, bottom, rim, edge;

    /// Honey, for the main action.
    static ButtonPalette honey();
    /// Sky blue, for the round tool buttons.
    static ButtonPalette sky();
};

/// A button of w x h design units; it takes touches on its whole body. The art and font
/// libraries must outlive it.
class GameButton : public px::DisplayObject {
public:
    /// A button showing art icon; with caption true it also holds the caption part "txt" (a
    /// container whose own "txt" is the text field, for the shell's text snapshot) to the right
    /// of the icon.
    GameButton(px::ArtLibrary& art, px::FontLibrary& fonts, double w, double h,
               const ButtonPalette& palette, const std::string& icon, bool caption = false);

    /// The caption part, or null for a button without one.
    px::DisplayObject* caption() const { return caption_; }
    /// Where the caption's text area starts and how wide it is.
    double captionLeft() const { return captionLeft_; }
    double captionWidth() const { return captionWidth_; }

    const char* className() const override { return "GameButton"; }

private:
    px::DisplayObject* caption_ = nullptr;
    double captionLeft_ = 0, captionWidth_ = 0;
};

}  // namespace pondrix
