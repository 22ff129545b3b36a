/*
 * Places the caption, board and band by plain arithmetic on the given heights, keeping no state.
 */
#include "puzzle/StackLayout.h"

#include <algorithm>

namespace pondrix {

StackPlaces StackLayout::compute(const StackInput& in) {
    StackPlaces p;
    const double stack = in.captionHeight + in.boardHeight + in.bandHeight + kBoardToBand;
    p.free = std::max(0.0, (in.bottom - in.top - stack) / 2);
    // With 30 units free the gap is 10, leaving 20 above the caption; from 60 free upwards it
    // stays at 20.
    p.gap = std::min(kMaxGap, p.free / 3);
    p.captionY = in.top + p.free - p.gap;
    p.boardY = p.captionY + in.captionHeight + p.gap;
    p.bandY = p.boardY + in.boardHeight + kBoardToBand + p.gap;
    return p;
}

double StackLayout::boardRoom(const StackInput& in) {
    return in.bottom - in.top - in.captionHeight - in.bandHeight - kBoardToBand;
}

}  // namespace pondrix
