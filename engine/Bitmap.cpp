#include "engine/Bitmap.h"

#include <SDL.h>

#include "engine/Renderer.h"

namespace px {

Bitmap::Bitmap(TexturePtr texture, double w, double h) {
    setTexture(std::move(texture), w, h);
}

void Bitmap::setTexture(TexturePtr texture, double w, double h) {
    texture_ = std::move(texture);
    w_ = w;
    h_ = h;
}

void Bitmap::drawContent(Renderer& renderer, const Transform& t) {
    if (!texture_) return;
    SDL_SetTextureScaleMode(texture_->sdl(), smoothing ? SDL_ScaleModeBest : SDL_ScaleModeNearest);
    renderer.drawTexture(*texture_, t.apply(contentBounds()), t.alpha);
}

}  // namespace px
