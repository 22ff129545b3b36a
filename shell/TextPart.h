#pragma once
// A text as the screens hold it: a container with the text field "txt", which the shell's
// text snapshot turns into a picture of itself.

#include <string>

#include "engine/TextField.h"

namespace px {
class FontLibrary;
}

namespace pondrix {

/// Makes and reads text containers.
class TextPart {
public:
    /// Adds to parent a container named name, owned by parent, holding the field "txt" in
    /// format.
    static px::DisplayObject& make(px::DisplayObject& parent, px::FontLibrary& fonts,
                                   const std::string& name, const px::TextFormat& format);
    /// The text field of a container made by make.
    static px::TextField& field(px::DisplayObject& part);
    /// A bold format of a size and colour, the look of most of the game's texts.
    static px::TextFormat bold(double size, px::Color color);
    /// A completion panel's text: bold, centred in fieldWidth and hidden until first shown;
    /// with wrap, it breaks into lines 4 units apart.
    static px::DisplayObject& panelText(px::DisplayObject& parent, px::FontLibrary& fonts,
                                        const std::string& name, double size, px::Color color,
                                        double fieldWidth, bool wrap = false);
};

}  // namespace pondrix
