#pragma once
// The opaque backdrop of a part of the software screen being redrawn, copied only where the
// frame needs it: where the last frame drew something over it, and not where this frame copies
// an opaque picture over it anyway. Everywhere else the screen holds the backdrop's own pixels
// already, so a list gliding over a still backdrop costs a copy of little more than the slivers
// its items uncover.

#include <vector>

#include "engine/OpaqueBands.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace px {

class Texture;

/// One copy of a backdrop onto the screen of an SDL software renderer; both, and the room for
/// marks, must outlive it.
class CoverCopy {
public:
    /// Copies with sdl onto screen, the ARGB8888 surface sdl draws into; marks is room for one
    /// mark a pixel of a few rows, kept between copies.
    CoverCopy(SDL_Renderer* sdl, SDL_Surface& screen, std::vector<unsigned char>& marks)
        : sdl_(sdl), screen_(screen), marks_(marks) {}

    /// Copies texture (opaque and readable), placed unscaled at `at` (screen pixels), into
    /// part of the screen as the renderer's own copy would, but only in the rectangles of stale
    /// and outside those of hidden; false, with nothing drawn, when this copy is not one it can
    /// take.
    bool draw(const Texture& texture, const PixelRect& at, const PixelRect& part,
              const std::vector<PixelRect>& stale, const std::vector<PixelRect>& hidden);

private:
    SDL_Renderer* sdl_;
    SDL_Surface& screen_;
    std::vector<unsigned char>& marks_;
};

}  // namespace px
