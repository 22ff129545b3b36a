/*
 * Sets the scale outright from restScale_, so repeated presses never add up: 1 gives 0.95, then 1.
 */
#include "menus/MainButtonCenter.h"

namespace pondrix {

MainButtonCenter::MainButtonCenter(double restScale) : restScale_(restScale) {
    scaleX = scaleY = restScale;
}

void MainButtonCenter::showPressed() {
    scaleX = scaleY = restScale_ - 0.05;
}

void MainButtonCenter::showReleased() {
    scaleX = scaleY = restScale_;
}

}  // namespace pondrix
