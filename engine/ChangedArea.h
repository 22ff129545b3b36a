#pragma once
// The part of the screen a frame must redraw: rectangles of whole device pixels, kept apart
// while they do not overlap, and joined into one box once there are many.

#include <vector>

#include "engine/Geometry.h"

namespace px {

/// Rectangles to redraw within one screen.
class ChangedArea {
public:
    /// Nothing to redraw yet, on a screen of that rectangle.
    explicit ChangedArea(const Rect& screen) : screen_(screen) {}

    /// Adds r, grown to whole pixels and cut to the screen; a rectangle swallows each it meets.
    void add(Rect r);
    /// Whether r overlaps any rectangle.
    bool meets(const Rect& r) const;
    /// Whether one rectangle holds all of r.
    bool holds(const Rect& r) const;
    /// The rectangles, none overlapping another.
    const std::vector<Rect>& rects() const { return rects_; }

    /// r grown to the whole pixels it touches.
    static Rect wholePixels(const Rect& r);
    /// Whether a and b share any area (touching edges do not).
    static bool overlap(const Rect& a, const Rect& b);

private:
    Rect screen_;
    std::vector<Rect> rects_;
};

}  // namespace px
