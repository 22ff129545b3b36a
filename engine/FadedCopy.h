#pragma once
// A picture drawn onto the software renderer's own screen, blended here in one pass with the
// very pixels SDL's copy gives: SDL takes a generic blit for a faded copy, several times slower
// than an opaque one, and blends a picture at full opacity pixel by pixel, each call paying for
// its own setting up.

#include <optional>

#include "engine/FadeBlend.h"
#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace px {

class Texture;

/// One copy onto the screen of an SDL software renderer; both must outlive it.
class FadedCopy {
public:
    /// Copies with sdl onto screen, the ARGB8888 surface sdl draws into.
    FadedCopy(SDL_Renderer* sdl, SDL_Surface& screen) : sdl_(sdl), screen_(screen) {}

    /// Blends texture over the device rectangle at opacity as the renderer's own copy would;
    /// false, with nothing drawn, when this copy is not one it can take.
    bool draw(const Texture& texture, const Rect& device, unsigned char opacity);

    /// The rule SDL's blit of a picture of that channel order at full opacity mixes its pixels
    /// in by, found once by blending a few hundred through SDL; none when neither rule gives
    /// SDL's bytes (such copies are then left to SDL).
    static std::optional<OverRule> fullOpacityRule(ChannelOrder order);

private:
    SDL_Renderer* sdl_;
    SDL_Surface& screen_;
};

}  // namespace px
