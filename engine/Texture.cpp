#include "engine/Texture.h"

#include <SDL.h>

namespace px {

Texture::Texture(SDL_Texture* tex, int pixelWidth, int pixelHeight)
    : tex_(tex), w_(pixelWidth), h_(pixelHeight) {}

Texture::~Texture() {
    if (tex_) SDL_DestroyTexture(tex_);
}

}  // namespace px
