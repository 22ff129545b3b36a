#include "engine/CheapDraws.h"

#include <SDL.h>

#include "engine/Texture.h"

namespace px {

PixelRect CheapDraws::placed(const Rect& device) {
    // The software renderer drops the fraction of each figure of the rectangle given.
    return {static_cast<int>(static_cast<float>(device.x)),
            static_cast<int>(static_cast<float>(device.y)),
            static_cast<int>(static_cast<float>(device.w)),
            static_cast<int>(static_cast<float>(device.h))};
}

bool CheapDraws::draw(const Texture& texture, const Rect& device, std::uint8_t alpha,
                      const PixelRect& clip, const std::function<void()>& restoreClip) {
    const PixelRect at = placed(device);
    if (at.w <= 0 || at.h <= 0 || at.x < 0 || at.y < 0) return false;
    if (at.w == texture.w_ && at.h == texture.h_) {
        // Unscaled: an opaque pixel blended comes out as itself, so it is copied instead.
        if (alpha != 255 || !texture.bands_.useful()) return false;
        for (const PixelRect& r : texture.bands_.rest) {
            const SDL_Rect src{r.x, r.y, r.w, r.h}, dst{at.x + r.x, at.y + r.y, r.w, r.h};
            SDL_RenderCopy(sdl_, texture.tex_, &src, &dst);
        }
        SDL_SetTextureBlendMode(texture.tex_, SDL_BLENDMODE_NONE);
        for (const PixelRect& r : texture.bands_.opaque) {
            const SDL_Rect src{r.x, r.y, r.w, r.h}, dst{at.x + r.x, at.y + r.y, r.w, r.h};
            SDL_RenderCopy(sdl_, texture.tex_, &src, &dst);
        }
        SDL_SetTextureBlendMode(texture.tex_, SDL_BLENDMODE_BLEND);
        return true;
    }
    // Scaled: the renderer stretches the picture and then blends the stretched pixels, which a
    // copy stretched beforehand gives too, unless a clip cuts the picture (it then stretches
    // only what lies inside). A picture changing size every frame is left to the renderer.
    if (at.x + at.w > clip.x + clip.w || at.y + at.h > clip.y + clip.h || at.x < clip.x ||
        at.y < clip.y)
        return false;
    // Stretched to the nearest pixel, or from pixels of another layout, the renderer samples
    // differently when it blends.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    Uint32 format = 0;
    if (SDL_GetTextureScaleMode(texture.tex_, &mode) != 0 || mode == SDL_ScaleModeNearest ||
        SDL_QueryTexture(texture.tex_, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    const bool kept = texture.stretched_ && texture.stretchedW_ == at.w &&
                      texture.stretchedH_ == at.h && texture.stretchedMode_ == int(mode);
    if (!kept) {
        const bool again = texture.askedW_ == at.w && texture.askedH_ == at.h;
        texture.askedW_ = at.w;
        texture.askedH_ = at.h;
        if (!again) return false;
        if (texture.stretched_) SDL_DestroyTexture(texture.stretched_);
        texture.stretched_ =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, at.w, at.h);
        if (!texture.stretched_) return false;
        texture.stretchedW_ = at.w;
        texture.stretchedH_ = at.h;
        texture.stretchedMode_ = int(mode);
        SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
        SDL_SetRenderTarget(sdl_, texture.stretched_);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetTextureBlendMode(texture.tex_, SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(texture.tex_, 255);
        SDL_RenderCopy(sdl_, texture.tex_, nullptr, nullptr);
        SDL_SetTextureBlendMode(texture.tex_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture.tex_, alpha);
        SDL_SetRenderTarget(sdl_, previous);
        restoreClip();
        SDL_SetTextureBlendMode(texture.stretched_, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureAlphaMod(texture.stretched_, alpha);
    const SDL_Rect dst{at.x, at.y, at.w, at.h};
    SDL_RenderCopy(sdl_, texture.stretched_, nullptr, &dst);
    return true;
}

void CheapDraws::findBands(Texture& texture, const void* pixels, int pitch,
                           std::uint32_t alphaMask) {
    texture.bands_ = texture.column_
                         ? OpaqueBands{}
                         : OpaqueBands::find(pixels, texture.w_, texture.h_, pitch, alphaMask);
    if (texture.stretched_) SDL_DestroyTexture(texture.stretched_);
    texture.stretched_ = nullptr;
    texture.askedW_ = texture.askedH_ = 0;
    SDL_FreeSurface(texture.fadedStretch_);
    texture.fadedStretch_ = nullptr;
}

}  // namespace px
