#include "menus/HexTouchArea.h"

#include <cmath>

namespace pondrix {

px::Rect HexTouchArea::contentBounds() const {
    const double h = r_ * std::sqrt(3.0) / 2;
    return {-r_, -h, 2 * r_, 2 * h};
}

bool HexTouchArea::hitTestContent(px::Point p) const {
    // Inside the top and bottom edges, and inside the four slanted ones.
    const double h = r_ * std::sqrt(3.0) / 2;
    const double ax = std::abs(p.x), ay = std::abs(p.y);
    return ay <= h && std::sqrt(3.0) * ax + ay <= std::sqrt(3.0) * r_;
}

}  // namespace pondrix
