#pragma once
// Pictures of parts of the display list: what to picture, and what came out.

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace px {

/// What a picture of a subtree covers and how finely.
struct PictureRequest {
    /// The part of the subtree's local space pictured; empty: from its origin to the right and
    /// bottom edges of its bounds.
    Rect area = {};
    /// Picture pixels per local unit; lowered where the picture would be larger than the device
    /// can usefully show.
    double density = 1;
    /// Copied without blending: much cheaper for a backdrop, but it cannot fade.
    bool opaque = false;
    /// The picture may be kept as a narrow strip when every row of it comes out one colour
    /// between its first and last pixels (a vertical gradient): the same pixels at a sliver
    /// of the memory. A picture whose rows are not uniform is kept whole.
    bool uniformRows = false;
};

/// A picture of part of a subtree and the local rectangle it shows.
struct Picture {
    TexturePtr texture;  ///< null when there was nothing to picture or it could not be made
    Rect area;           ///< the local rectangle covered, grown to whole pixels of the texture
};

}  // namespace px
