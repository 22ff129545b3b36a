#pragma once
// The clip that a drag scroller moves: an ordinary container that also carries the scroller's
// moving flag, where the screen holding it reads it.

#include "engine/DisplayObject.h"

namespace pondrix {

/// A scrolled container. isMoving is true from the first drag step until the glide that
/// follows the release has ended; a press ending a drag or stopping a glide is refused by
/// reading it.
class ScrollContent : public px::DisplayObject {
public:
    bool isMoving = false;  ///< whether the scroller is dragging or gliding the content
    /// The class name shown in tree dumps.
    const char* className() const override { return "ScrollContent"; }
};

}  // namespace pondrix
