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
                      const PixelRect& clip) {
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
    SDL_Texture* stretched = keptStretch(sdl_, texture, at.w, at.h);
    if (!stretched) return false;
    SDL_SetTextureAlphaMod(stretched, alpha);
    const SDL_Rect dst{at.x, at.y, at.w, at.h};
    SDL_RenderCopy(sdl_, stretched, nullptr, &dst);
    return true;
}

SDL_Texture* CheapDraws::keptStretch(SDL_Renderer* sdl, const Texture& texture, int w, int h) {
    if (texture.stretched_ && texture.stretchedW_ == w && texture.stretchedH_ == h)
        return texture.stretched_;
    // A picture changing size every frame is not worth a copy.
    const bool again = texture.askedW_ == w && texture.askedH_ == h;
    texture.askedW_ = w;
    texture.askedH_ = h;
    if (!again || !texture.readable_) return nullptr;
    SDL_Texture* made =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    void *from = nullptr, *to = nullptr;
    int fromPitch = 0, toPitch = 0;
    bool done = false;
    if (made && SDL_LockTexture(texture.tex_, nullptr, &from, &fromPitch) == 0) {
        if (SDL_LockTexture(made, nullptr, &to, &toPitch) == 0) {
            // Smoothly, as the software renderer stretches a picture before it blends it.
            SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
                from, texture.w_, texture.h_, 32, fromPitch, SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* target =
                SDL_CreateRGBSurfaceWithFormatFrom(to, w, h, 32, toPitch, SDL_PIXELFORMAT_ARGB8888);
            SDL_Rect whole{0, 0, texture.w_, texture.h_}, into{0, 0, w, h};
            done = source && target && SDL_SoftStretchLinear(source, &whole, target, &into) == 0;
            SDL_FreeSurface(target);
            SDL_FreeSurface(source);
            SDL_UnlockTexture(made);
        }
        SDL_UnlockTexture(texture.tex_);
    }
    if (!done) {
        if (made) SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    if (texture.stretched_) SDL_DestroyTexture(texture.stretched_);
    texture.stretched_ = made;
    texture.stretchedW_ = w;
    texture.stretchedH_ = h;
    return made;
}

void CheapDraws::findBands(Texture& texture, const void* pixels, int pitch,
                           std::uint32_t alphaMask) {
    texture.bands_ = texture.column_
                         ? OpaqueBands{}
                         : OpaqueBands::find(pixels, texture.w_, texture.h_, pitch, alphaMask);
    if (texture.stretched_) SDL_DestroyTexture(texture.stretched_);
    texture.stretched_ = nullptr;
    texture.askedW_ = texture.askedH_ = 0;
}

}  // namespace px
