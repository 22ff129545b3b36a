#include "engine/FadedCopy.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "engine/CheapDraws.h"
#include "engine/FadeBlend.h"
#include "engine/Texture.h"

namespace px {

bool FadedCopy::draw(const Texture& texture, const Rect& device, unsigned char opacity) {
    if (!texture.readable_ || SDL_GetRenderTarget(sdl_)) return false;
    Uint32 format = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0;
    float scaleX = 0, scaleY = 0;
    SDL_Rect view{};
    SDL_RenderGetScale(sdl_, &scaleX, &scaleY);
    SDL_RenderGetViewport(sdl_, &view);
    if (SDL_QueryTexture(texture.tex_, &format, nullptr, nullptr, nullptr) != 0 ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) ||
        SDL_GetTextureBlendMode(texture.tex_, &mode) != 0 || mode != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureColorMod(texture.tex_, &r, &g, &b) != 0 || (r & g & b) != 255 ||
        scaleX != 1 || scaleY != 1 || view.x != 0 || view.y != 0)
        return false;
    const PixelRect at = CheapDraws::placed(device);
    const SDL_Rect placed{at.x, at.y, at.w, at.h};
    SDL_Rect within{0, 0, screen_.w, screen_.h};
    SDL_IntersectRect(&within, &view, &within);
    if (SDL_RenderIsClipEnabled(sdl_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(sdl_, &clip);
        if (!SDL_IntersectRect(&within, &clip, &within)) within = {};
    }
    SDL_Rect drawn{};
    const bool shows = SDL_IntersectRect(&placed, &within, &drawn);
    const bool scaled = placed.w != texture.w_ || placed.h != texture.h_;
    if (scaled) {
        // SDL stretches a faded copy smoothly into a picture of its own, then blends that in;
        // done alike here only for a smooth copy wholly inside the screen and the clip
        // (SDL's clipping of a stretched copy moves its source by fractions).
        SDL_ScaleMode smoothing = SDL_ScaleModeNearest;
        if (format != SDL_PIXELFORMAT_ARGB8888 ||
            SDL_GetTextureScaleMode(texture.tex_, &smoothing) != 0 ||
            smoothing == SDL_ScaleModeNearest || !shows || !SDL_RectEquals(&drawn, &placed))
            return false;
    } else if (!shows) {
        return true;
    }
    // A stretched copy blends the picture stretched beforehand; it is kept once the picture
    // is drawn twice running at one size, and until then SDL's own copy does it.
    SDL_Texture* source =
        scaled ? CheapDraws::keptStretch(sdl_, texture, placed.w, placed.h) : texture.tex_;
    if (!source) return false;
    void* pixels = nullptr;
    int pitch = 0;
    // Whatever SDL still holds queued lands first.
    SDL_RenderFlush(sdl_);
    if (SDL_LockTexture(source, nullptr, &pixels, &pitch) != 0) return false;
    const std::ptrdiff_t srcStride = pitch / 4;
    const std::ptrdiff_t dstStride = screen_.pitch / 4;
    blendFaded(static_cast<const std::uint32_t*>(pixels) + (drawn.y - placed.y) * srcStride +
                   (drawn.x - placed.x),
               srcStride,
               format == SDL_PIXELFORMAT_ABGR8888 ? ChannelOrder::Abgr : ChannelOrder::Argb,
               static_cast<std::uint32_t*>(screen_.pixels) + drawn.y * dstStride + drawn.x,
               dstStride, drawn.w, drawn.h, opacity);
    SDL_UnlockTexture(source);
    return true;
}

}  // namespace px
