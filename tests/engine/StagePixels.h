#pragma once
// What a test runtime shows: the stage drawn once and its pixels read back.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Runtime.h"

namespace px::test {

/// Draws the stage and returns the colours (0xAARRGGBB) of a device rectangle, row by row.
inline std::vector<std::uint32_t> stagePixels(Runtime& runtime, int x, int y, int w, int h) {
    runtime.draw();
    return runtime.renderer().readPixels(x, y, w, h);
}

/// Draws the stage and returns the colours of all of it, row by row.
inline std::vector<std::uint32_t> stagePixels(Runtime& runtime) {
    return stagePixels(runtime, 0, 0, runtime.stage().stageWidth(), runtime.stage().stageHeight());
}

/// Draws the stage and returns the colour (0xAARRGGBB) of one device pixel.
inline std::uint32_t stagePixel(Runtime& runtime, int x, int y) {
    return stagePixels(runtime, x, y, 1, 1)[0];
}

/// The largest difference of one colour channel (red, green or blue) between two pixels.
inline int colourGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (int shift : {16, 8, 0})
        gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return gap;
}

}  // namespace px::test
