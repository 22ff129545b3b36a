#include "puzzle/FlatPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/Bitmap.h"
#include "engine/Renderer.h"

namespace pondrix {

namespace {
// Drawing into a clear picture leaves each pixel's colour already multiplied by its coverage;
// shown again with ordinary blending that would darken every soft edge and see-through part.
// The colours are divided back out here, once.
px::TexturePtr withStraightColours(px::Renderer& renderer, const px::TexturePtr& drawn) {
    SDL_Renderer* sdl = renderer.sdl();
    const int w = drawn->pixelWidth(), h = drawn->pixelHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return drawn;
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    bool read = SDL_SetRenderTarget(sdl, drawn->sdl()) == 0 &&
                SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                     surface->pitch) == 0;
    SDL_SetRenderTarget(sdl, previous);
    px::TexturePtr out = drawn;
    if (read) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  y * surface->pitch);
            for (int x = 0; x < w; ++x) {
                const Uint32 p = row[x];
                const Uint32 a = p >> 24;
                if (a == 0 || a == 255) continue;
                auto straight = [a](Uint32 c) {
                    return std::min<Uint32>(255, (c * 255 + a / 2) / a);
                };
                row[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) |
                         (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
            }
        }
        if (px::TexturePtr fixed = renderer.textureFromSurface(surface)) out = fixed;
    }
    SDL_FreeSurface(surface);
    return out;
}
}  // namespace

px::DisplayObject& FlatPicture::replace(px::DisplayObject& drawing, px::Renderer& renderer,
                                        double density) {
    px::DisplayObject* parent = drawing.parent();
    const px::Rect bounds = drawing.localBounds();
    if (!parent || bounds.empty()) return drawing;
    const double k = std::max(0.05, density);
    const double w = std::max(0.0, bounds.right()), h = std::max(0.0, bounds.bottom());
    auto texture = renderer.renderToTexture(drawing, static_cast<int>(std::ceil(w * k)),
                                            static_cast<int>(std::ceil(h * k)), k);
    if (!texture) return drawing;
    texture = withStraightColours(renderer, texture);
    auto picture =
        std::make_unique<px::Bitmap>(texture, std::ceil(w * k) / k, std::ceil(h * k) / k);
    picture->name = drawing.name;
    picture->x = drawing.x;
    picture->y = drawing.y;
    picture->scaleX = drawing.scaleX;
    picture->scaleY = drawing.scaleY;
    picture->alpha = drawing.alpha;
    picture->visible = drawing.visible;
    picture->mouseEnabled = drawing.mouseEnabled;
    const std::size_t index = static_cast<std::size_t>(std::max(0, parent->childIndex(drawing)));
    px::Bitmap& placed = parent->adopt(std::move(picture));
    parent->setChildIndex(placed, index);
    drawing.removeFromParent();
    parent->destroyOwned(drawing);
    return placed;
}

}  // namespace pondrix
