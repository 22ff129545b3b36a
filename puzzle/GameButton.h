#pragma once
// The round tool buttons of the puzzle screen (back, restart, ask): a rounded body with a soft
// top-to-bottom gradient over a darker rim and a drop edge, with an icon from the shell's art.

#include <string>

#include "engine/DisplayObject.h"
#include "engine/Geometry.h"

namespace px {
class ArtLibrary;
}  // namespace px

namespace pondrix {

/// One button's colours, from the light top of its body to its rim.
struct ButtonPalette {
    px::Color top, bottom, rim, edge;

    /// Sky blue, for the round tool buttons.
    static ButtonPalette sky();
};

/// A button of w x h design units showing an art icon; it takes touches on its whole body.
/// The art library must outlive it.
class GameButton : public px::DisplayObject {
public:
    /// Builds a w x h button in palette with the icon art named icon.
    GameButton(px::ArtLibrary& art, double w, double h, const ButtonPalette& palette,
               const std::string& icon);

    /// The class name shown in tree dumps.
    const char* className() const override { return "GameButton"; }
};

}  // namespace pondrix
