#pragma once
// A small scene of the runtime's drawing: a honeycomb tile with a letter, a rounded button
// and a text with one coloured word. The demo shows it first; the frame benchmark draws
// many of its parts.

namespace px {
class DisplayObject;
class FontLibrary;
}  // namespace px

namespace pondrix {

/// Builds the sample scene inside a parent laid out on the 480-unit design width.
class SampleScene {
public:
    /// Adds the scene's parts to parent, owned by it.
    static void build(px::DisplayObject& parent, px::FontLibrary& fonts);
    /// Adds one letter tile (a hexagon with a letter) at x, y, owned by parent.
    static px::DisplayObject& addTile(px::DisplayObject& parent, px::FontLibrary& fonts,
                                      char letter, double x, double y, double radius);
};

}  // namespace pondrix
