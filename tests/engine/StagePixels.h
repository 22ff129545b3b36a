#pragma once
// What a test runtime shows: the stage drawn once and its pixels read back.

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Runtime.h"

namespace px::test {

/// Draws the stage and returns the colours (0xAARRGGBB) of a device rectangle, row by row.
inline std::vector<Uint32> stagePixels(Runtime& runtime, SDL_Rect area) {
    runtime.draw();
    std::vector<Uint32> pixels(static_cast<std::size_t>(std::max(0, area.w * area.h)));
    SDL_RenderReadPixels(runtime.renderer().sdl(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         area.w * 4);
    return pixels;
}

/// Draws the stage and returns the colour of one device pixel.
inline SDL_Color stagePixel(Runtime& runtime, int x, int y) {
    const Uint32 p = stagePixels(runtime, {x, y, 1, 1})[0];
    return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
}

/// The largest difference of one colour channel (red, green or blue) between two pixels.
inline int colourGap(Uint32 a, Uint32 b) {
    int gap = 0;
    for (int shift : {16, 8, 0})
        gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return gap;
}

}  // namespace px::test
