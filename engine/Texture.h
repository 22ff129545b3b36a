#pragma once
// A picture on the GPU (or in the software renderer), shared by the objects that show it.

#include <memory>

struct SDL_Texture;

namespace px {

/// Owns one SDL texture; the renderer that made it must outlive it.
class Texture {
public:
    /// Takes ownership of tex, which is pixelWidth x pixelHeight pixels.
    Texture(SDL_Texture* tex, int pixelWidth, int pixelHeight);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The SDL texture, still owned by this object.
    SDL_Texture* sdl() const { return tex_; }
    /// Width in pixels.
    int pixelWidth() const { return w_; }
    /// Height in pixels.
    int pixelHeight() const { return h_; }

private:
    SDL_Texture* tex_;
    int w_, h_;
};

/// Textures are shared between a cache and the objects drawing them.
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace px
