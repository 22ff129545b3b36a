/*
 * Flips the row's background between two frames, looking the clip up by name each time and doing
 * nothing if it is absent.
 */
#include "menus/MainButtonTint.h"

#include "engine/MovieClip.h"

namespace pondrix {

px::MovieClip* MainButtonTint::background() const {
    return dynamic_cast<px::MovieClip*>(getChildByName("BG"));
}

void MainButtonTint::showPressed() {
    if (px::MovieClip* bg = background()) bg->gotoAndStop(2);
}

void MainButtonTint::showReleased() {
    if (px::MovieClip* bg = background()) bg->gotoAndStop(1);
}

}  // namespace pondrix
