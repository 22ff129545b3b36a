#pragma once
// Area-averaging image scaling, used to fit emoji glyphs into square icons without aliasing.

#include <SDL2/SDL.h>

namespace pondrix::icongen {

/// Returns a new size x size RGBA surface holding the visible part of src (its non-transparent
/// bounding box) scaled to fit inside a margin and centred; nullptr when src is fully
/// transparent or a surface cannot be made. The caller frees the result.
SDL_Surface* fitIntoSquare(SDL_Surface* src, int size, int margin);

/// Returns a new RGBA surface of src scaled to w x h with area averaging (premultiplied, so
/// transparent edges keep their colour). The caller frees the result.
SDL_Surface* scaleArea(SDL_Surface* src, int w, int h);

}  // namespace pondrix::icongen
