#pragma once
// Pictures drawn more cheaply on a renderer that blends on the CPU (the software renderer of
// headless runs), the very pixels of drawing each in one call: an opaque pixel blended comes
// out as itself, so opaque bands are copied; and a picture stretched to one size frame after
// frame is stretched once, as the renderer stretches it before blending, and then only blended.

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/OpaqueBands.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace px {

class Texture;

/// One cheap draw on an SDL software renderer, which must outlive it.
class CheapDraws {
public:
    /// Draws with sdl.
    explicit CheapDraws(SDL_Renderer* sdl) : sdl_(sdl) {}

    /// Draws texture over the device rectangle at alpha (0 to 255), within clip (the device
    /// pixels the renderer's clip lets through now), as one plain copy would. False when only
    /// the plain copy gives those pixels, and nothing was drawn.
    bool draw(const Texture& texture, const Rect& device, std::uint8_t alpha,
              const PixelRect& clip);
    /// Texture (readable, ARGB8888) stretched smoothly to w x h, as the software renderer
    /// stretches it before blending: kept once it is asked for twice running at that size, and
    /// null until then or when it cannot be made.
    static SDL_Texture* keptStretch(SDL_Renderer* sdl, const Texture& texture, int w, int h);
    /// Notes where texture, made from pixels (null: unknown), is opaque, and lets go of any
    /// stretched copy of its old pixels.
    static void findBands(Texture& texture, const void* pixels, int pitch, std::uint32_t alphaMask);

    /// Where a picture drawn over device lands: the software renderer's whole pixels.
    static PixelRect placed(const Rect& device);

private:
    SDL_Renderer* sdl_;
};

}  // namespace px
