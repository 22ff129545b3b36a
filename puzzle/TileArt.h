#pragma once
// The drawn look of the puzzle's tiles and slot boxes: honeycomb hexagons with a darker rim, a
// soft gradient face and a little shine; the lit tile; the word colours of the test build.

#include <vector>

#include "engine/Geometry.h"

namespace px {
class Shape;
}

namespace pondrix {

/// The four colours of a tile: rim and face, each a top-to-bottom gradient.
struct TileColours {
    px::Color rimTop, rimBottom, faceTop, faceBottom;
};

/// Drawing helpers shared by the tiles and the slot letters.
class TileArt {
public:
    /// The normal honey tile.
    static TileColours honey();
    /// The colour of word wordIndex on the test build's board (cycling through a palette).
    static TileColours wordColours(int wordIndex);
    /// The letter colour on a honey face.
    static px::Color letterColour();

    /// A hexagon tile centred on the origin, as wide as a board tile.
    static void drawTile(px::Shape& shape, const TileColours& colours);
    /// The lit look laid over a tile.
    static void drawLit(px::Shape& shape);
    /// A rounded box of w x h centred on (centreX, 0).
    static void drawBox(px::Shape& shape, double centreX, double w, double h,
                        const TileColours& colours);

    /// A flat-topped hexagon of outer radius r whose corners are rounded by corner units.
    static std::vector<px::Point> roundedHexagon(px::Point centre, double r, double corner);
};

}  // namespace pondrix
