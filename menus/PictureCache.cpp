/*
 * Renders vector drawings into textures, so that they can be shown as bitmaps. Pictures are kept
 * by key and shared between callers, with add placing one in a parent; flatten instead turns a
 * single shape into its own picture and stores nothing in the cache.
 */
#include "menus/PictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Bitmap.h"
#include "engine/Renderer.h"
#include "engine/Shape.h"

namespace pondrix {

PictureCache::PictureCache(px::Renderer& renderer, double density)
    : renderer_(renderer), density_(std::max(1.0, density)) {}

// A known key returns its stored picture without looking at area, draw or options, so drawings
// that differ in any of these need different keys.
px::TexturePtr PictureCache::picture(const std::string& key, const px::Rect& area,
                                     const Drawing& draw, PictureOptions options) {
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    // The drawing is moved so that the area's corner is the picture's origin.
    px::DisplayObject holder;
    auto& shape = holder.make<px::Shape>();
    shape.x = -area.x;
    shape.y = -area.y;
    draw(shape);
    const double k = density_ * options.extraScale;
    px::TexturePtr tex = renderer_.renderToTexture(holder, static_cast<int>(std::ceil(area.w * k)),
                                                   static_cast<int>(std::ceil(area.h * k)), k);
    // Without blending, transparent pixels would overwrite what lies beneath, so opaque suits just
    // drawings that fill their whole area.
    if (tex && options.opaque) SDL_SetTextureBlendMode(tex->sdl(), SDL_BLENDMODE_NONE);
    pictures_.emplace(key, tex);
    return tex;
}

px::Bitmap& PictureCache::add(px::DisplayObject& parent, const std::string& key,
                              const px::Rect& area, const Drawing& draw, PictureOptions options) {
    px::TexturePtr tex = picture(key, area, draw, options);
    // Sized to whole pixels of the picture, so at the device's density it is copied one to one.
    const double k = density_ * options.extraScale;
    // Pixel counts are rounded up, so the size is worked back from them: 33.3 units at 1.5 make 50
    // pixels, shown 33.33 wide.
    const double w = tex ? tex->pixelWidth() / k : area.w,
                 h = tex ? tex->pixelHeight() / k : area.h;
    auto& bitmap = parent.make<px::Bitmap>(tex, w, h);
    bitmap.x = area.x;
    bitmap.y = area.y;
    bitmap.mouseEnabled = false;
    bitmap.mouseChildren = false;
    return bitmap;
}

void PictureCache::flatten(px::Shape& shape, bool opaque) const {
    const px::Rect b = shape.localBounds();
    if (b.empty()) return;
    const double k = shape.stage() ? std::abs(shape.globalTransform().sx) : density_;
    // The picture runs from the shape's origin to the far corner of its bounds, so the shape must
    // be drawn rightwards and down from (0, 0).
    const int w = static_cast<int>(std::ceil(b.right() * k));
    const int h = static_cast<int>(std::ceil(b.bottom() * k));
    px::TexturePtr tex = renderer_.renderToTexture(shape, w, h, k);
    if (!tex) return;  // the polygons stay: slower, but the same look
    if (opaque) SDL_SetTextureBlendMode(tex->sdl(), SDL_BLENDMODE_NONE);
    shape.clear();
    shape.make<px::Bitmap>(tex, w / k, h / k);
}

}  // namespace pondrix
