#include "engine/PictureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Bitmap.h"
#include "engine/Renderer.h"
#include "engine/Shape.h"

namespace px {

PictureCache::PictureCache(Renderer& renderer, double density)
    : renderer_(renderer), density_(std::max(1.0, density)) {}

bool PictureCache::large(const Rect& area) const {
    // More than a quarter of the device's pixels: a backdrop, not a cell or a bar.
    return area.w * area.h * density_ * density_ > renderer_.maxPicturePixels() / 16.0;
}

Picture PictureCache::picture(const std::string& key, const Rect& area, const Drawing& draw,
                              PictureOptions options) {
    auto it = pictures_.find(key);
    if (it != pictures_.end()) {
        if (it->second.kept.texture) return it->second.kept;
        if (TexturePtr shown = it->second.shown.lock()) return {shown, it->second.area};
    }
    // The drawing may place and scale its shape: the picture is of a holder around it.
    DisplayObject holder;
    draw(holder.make<Shape>());
    Picture made = renderer_.picture(holder, {area, density_, options.opaque});
    Entry entry{large(area) ? Picture{} : made, made.texture, made.area};
    pictures_.insert_or_assign(key, std::move(entry));
    return made;
}

Bitmap& PictureCache::add(DisplayObject& parent, const std::string& key, const Rect& area,
                          const Drawing& draw, PictureOptions options) {
    Bitmap* bitmap = nullptr;
    if (large(area)) {
        const DisplayObject none;
        const Rect covered = renderer_.pictureArea(none, {area, density_, options.opaque});
        bitmap = &parent.make<Bitmap>();
        bitmap->setSource([this, key, area, draw, options](
                              Renderer&) { return picture(key, area, draw, options).texture; },
                          covered.w, covered.h);
        bitmap->x = covered.x;
        bitmap->y = covered.y;
    } else {
        bitmap = &parent.make<Bitmap>(picture(key, area, draw, options));
    }
    bitmap->mouseEnabled = false;
    bitmap->mouseChildren = false;
    return *bitmap;
}

void PictureCache::flatten(Shape& shape, bool opaque) const {
    const Rect b = shape.localBounds();
    if (b.empty()) return;
    const double k = shape.stage() ? std::abs(shape.globalTransform().sx) : density_;
    Picture made = renderer_.picture(shape, {{0, 0, b.right(), b.bottom()}, k, opaque});
    if (!made.texture) return;  // the polygons stay: slower, but the same look
    shape.clear();
    shape.make<Bitmap>(made);
}

}  // namespace px
