#pragma once
// The touch area of a honeycomb cell drawn as a picture: a hexagon that takes touches and
// draws nothing.

#include "engine/DisplayObject.h"

namespace pondrix {

/// A flat-topped hexagon of outer radius r about (0, 0) that only takes touches.
class HexTouchArea : public px::DisplayObject {
public:
    /// A touch area for a cell of outer radius r.
    explicit HexTouchArea(double r) : r_(r) {}
    /// The box around the hexagon.
    px::Rect contentBounds() const override;
    /// Whether a local point falls inside the hexagon.
    bool hitTestContent(px::Point local) const override;
    /// The class name shown in tree dumps.
    const char* className() const override { return "HexTouchArea"; }

private:
    double r_;
};

}  // namespace pondrix
