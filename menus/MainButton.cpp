#include "menus/MainButton.h"

namespace pondrix {

void MainButton::showPressed() {
    restX_ = x;
    restY_ = y;
    const px::Rect own = localBounds();  // the button's size at scale 1
    if (own.empty() || scaleX == 0) return;
    const double oldX = scaleX, oldY = scaleY;
    setWidth(width() - 5);
    scaleY = oldY * scaleX / oldX;
    // The centre of the drawing stays where it was: for a button drawn from its top-left
    // corner this moves it by half of the width and height it lost.
    x = restX_ + (own.x + own.w / 2) * (oldX - scaleX);
    y = restY_ + (own.y + own.h / 2) * (oldY - scaleY);
}

void MainButton::showReleased() {
    scaleX = scaleY = 1;
    x = restX_;
    y = restY_;
}

}  // namespace pondrix
