#include "engine/PictureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Bitmap.h"
#include "engine/Renderer.h"
#include "engine/Shape.h"

namespace px {

PictureCache::PictureCache(Renderer& renderer, double density)
    : renderer_(renderer), density_(std::max(1.0, density)) {}

Picture PictureCache::picture(const std::string& key, const Rect& area, const Drawing& draw,
                              PictureOptions options) {
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    // The drawing may place and scale its shape: the picture is of a holder around it.
    DisplayObject holder;
    draw(holder.make<Shape>());
    Picture made = renderer_.picture(holder, {area, density_, options.opaque, options.uniformRows});
    pictures_.emplace(key, made);
    return made;
}

Bitmap& PictureCache::add(DisplayObject& parent, const std::string& key, const Rect& area,
                          const Drawing& draw, PictureOptions options) {
    const DisplayObject none;
    const Rect covered =
        renderer_.pictureArea(none, {area, density_, options.opaque, options.uniformRows});
    auto& bitmap = parent.make<Bitmap>();
    bitmap.setSource([this, key, area, draw,
                      options](Renderer&) { return picture(key, area, draw, options).texture; },
                     covered.w, covered.h);
    bitmap.x = covered.x;
    bitmap.y = covered.y;
    bitmap.mouseEnabled = false;
    bitmap.mouseChildren = false;
    return bitmap;
}

void PictureCache::trim() {
    std::erase_if(pictures_, [](const auto& entry) {
        return !entry.second.texture || entry.second.texture.use_count() == 1;
    });
}

void PictureCache::flatten(Shape& shape, PictureOptions options) const {
    const Rect b = shape.localBounds();
    if (b.empty()) return;
    const double k = shape.stage() ? std::abs(shape.globalTransform().sx) : density_;
    Picture made = renderer_.picture(
        shape, {{0, 0, b.right(), b.bottom()}, k, options.opaque, options.uniformRows});
    if (!made.texture) return;  // the polygons stay: slower, but the same look
    shape.clear();
    shape.make<Bitmap>(made);
}

}  // namespace px
