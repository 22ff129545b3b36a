/*
 * Loads art on first request and answers later requests from maps keyed by name. SVG texts stay
 * held as long as the library, while PNG textures are watched through weak pointers, so their
 * users decide how long they live.
 */
#include "engine/ArtLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/VectorImage.h"

namespace px {

ArtLibrary::ArtLibrary(std::string assetsDir, Renderer& renderer)
    : assetsDir_(std::move(assetsDir)), renderer_(renderer) {}

std::shared_ptr<const std::string> ArtLibrary::svg(const std::string& name) {
    auto it = svgs_.find(name);
    if (it != svgs_.end()) return it->second;
    auto text = VectorImage::load(path("art/" + name + ".svg"));
    svgs_[name] = text;
    return text;
}

TexturePtr ArtLibrary::png(const std::string& relative) {
    // A path that failed once is not tried again, even if the file appears later.
    if (missing_.contains(relative)) return nullptr;
    std::weak_ptr<Texture>& shared = pngs_[relative];
    if (TexturePtr held = shared.lock()) return held;
    SDL_Surface* s = IMG_Load(path(relative).c_str());
    TexturePtr tex;
    if (s) {
        tex = renderer_.textureFromSurface(s);
        SDL_FreeSurface(s);
        if (tex) tex->setSmoothing(true);
    } else {
        logLine("art: cannot load " + relative + ": " + IMG_GetError());
    }
    if (!tex) missing_.insert(relative);
    shared = tex;
    return tex;
}

}  // namespace px
