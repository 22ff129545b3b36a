#pragma once
// The drawn parts shared by the menu screens: honeycomb cells, rounded buttons, bars, icons and
// text containers, all in one soft style (gradient faces, a darker rim, a light gloss).

#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace px {
class ArtLibrary;
class DisplayObject;
class FontLibrary;
class PictureCache;
class Shape;
class TextField;
class VectorImage;
}  // namespace px

namespace pondrix {

/// The colours of one drawn face.
struct FacePalette {
    px::Color rim;     ///< the outer edge
    px::Color top;     ///< the face's gradient, top
    px::Color bottom;  ///< and bottom
};

/// Builders of the menus' drawn parts. Everything is drawn in design units.
class MenuArt {
public:
    /// Draws a flat-topped honeycomb cell of outer radius r about (0, 0): rim, face and gloss.
    static void hexCell(px::Shape& shape, double r, const FacePalette& colours);
    /// The area a cell drawn by hexCell covers, its lip and smooth edge included.
    static px::Rect hexArea(double r);
    /// Draws a rounded button face of w x h from (0, 0), with a darker lip below it.
    static void pill(px::Shape& shape, double w, double h, const FacePalette& colours);
    /// Draws a round button of diameter d about (0, 0), with a darker lip below it.
    static void disc(px::Shape& shape, double d, const FacePalette& colours);
    /// Draws the screens' backdrop over the design area from (0, 0): the blue gradient (a little
    /// past that rectangle) with a few faint honeycomb cells inside it.
    static void backdrop(px::Shape& shape);
    /// The name the menus share that backdrop's picture under.
    static constexpr const char* kBackdropDesign = "menu backdrop";
    /// Draws a bar of w x h from (0, 0) with a honey edge on the side facing the screen
    /// (below it for a top bar, above it for a bottom bar), a little past its rectangle so a
    /// picture of the rectangle has no smooth edge inside.
    static void bar(px::Shape& shape, double w, double h, bool top);
    /// Adds to bar a picture of a bar of the design width x h (it is stretched to the screen's
    /// width after).
    static void addBar(px::DisplayObject& bar, px::PictureCache& pictures, double h, bool top);
    /// Draws a round back button of diameter d from (0, 0) into button, its face a picture
    /// from pictures.
    static void backArrow(px::DisplayObject& button, px::ArtLibrary& art,
                          px::PictureCache& pictures, double d);
    /// Adds a text container (a px::DisplayObject holding the field "txt") named name.
    static px::DisplayObject& textBox(px::DisplayObject& parent, px::FontLibrary& fonts,
                                      const std::string& name, double size, px::Color color,
                                      bool bold = true);
    /// The text field inside a container made by textBox.
    static px::TextField& field(px::DisplayObject& box);
    /// Adds the SVG art "art/<name>.svg" at w x h from (0, 0).
    static px::VectorImage& picture(px::DisplayObject& parent, px::ArtLibrary& art,
                                    const std::string& name, double w, double h);
    /// text with the characters that markup reads (& < >) written as entities, so a name
    /// from a document shows as it is.
    static std::string escapeMarkup(std::string_view text);
    /// Makes obj and everything in it ignore touches.
    static void untouchable(px::DisplayObject& obj);

    // The colours used across the menus.
    /// Done level and quest cells.
    static constexpr FacePalette kHoney{px::Color::hex(0xC47A12), px::Color::hex(0xFFDD7A),
                                        px::Color::hex(0xF2A51F)};
    /// The current level's cell.
    static constexpr FacePalette kCream{px::Color::hex(0xE07A00), px::Color::hex(0xFFF7D1),
                                        px::Color::hex(0xFFCF3A)};
    /// Locked level cells and the support buttons.
    static constexpr FacePalette kSlate{px::Color::hex(0x3E4F7E), px::Color::hex(0x8FA0CC),
                                        px::Color::hex(0x5E70A3)};
    /// The play button.
    static constexpr FacePalette kLeaf{px::Color::hex(0x1F8A43), px::Color::hex(0x7BE89A),
                                       px::Color::hex(0x2FB45A)};
    /// The competition button.
    static constexpr FacePalette kAmber{px::Color::hex(0xC0560F), px::Color::hex(0xFFC15A),
                                        px::Color::hex(0xF57C1F)};
    /// The round buttons of the main menu and the back button.
    static constexpr FacePalette kSky{px::Color::hex(0x2F5FA8), px::Color::hex(0xFFFFFF),
                                      px::Color::hex(0xD7E6FB)};
    /// The bars' gradient, top.
    static constexpr px::Color kBarTop = px::Color::hex(0x274A8F);
    static constexpr px::Color kBarBottom = px::Color::hex(0x1C3670);  ///< and bottom
};

}  // namespace pondrix
