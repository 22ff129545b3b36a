#include "engine/Texture.h"

#include <SDL.h>

namespace px {

namespace {
std::size_t live = 0;  // one thread makes and drops every texture
}  // namespace

Texture::Texture(SDL_Texture* tex, int pixelWidth, int pixelHeight)
    : tex_(tex), w_(pixelWidth), h_(pixelHeight) {
    ++live;
}

Texture::~Texture() {
    --live;
    if (stretched_) SDL_DestroyTexture(stretched_);
    if (tex_) SDL_DestroyTexture(tex_);
}

std::size_t Texture::liveCount() {
    return live;
}

void Texture::setSmoothing(bool smooth) {
    const int mode = smooth ? 1 : 0;
    // A strip stretched smoothly would not show the pixels of the whole.
    if (mode == smoothing_ || !tex_ || column_) return;
    SDL_SetTextureScaleMode(tex_, smooth ? SDL_ScaleModeBest : SDL_ScaleModeNearest);
    smoothing_ = mode;
}

void Texture::setOpaque(bool opaque) {
    if (!tex_) return;
    opaque_ = opaque;
    SDL_SetTextureBlendMode(tex_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace px
