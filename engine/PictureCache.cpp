/*
 * Keeps one rendered picture per key and draws it again only once it has been dropped. picture()
 * looks in pictures_, else takes the drawing prepare() left or makes one, and has the renderer
 * turn it into a texture. add() places a bitmap whose source calls picture() on demand, and the
 * weak records in placed_ tell releaseOffStage() whether such a bitmap is still on a stage.
 * flatten() works on a single shape and bypasses these maps.
 */
#include "engine/PictureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Bitmap.h"
#include "engine/Renderer.h"
#include "engine/Shape.h"

namespace px {

PictureCache::PictureCache(Renderer& renderer, double density)
    : renderer_(renderer), density_(std::max(1.0, density)) {}

PictureCache::~PictureCache() = default;

PictureRequest PictureCache::request(const Rect& area, PictureOptions options) const {
    return {area, density_, options.opaque, options.uniformRows};
}

PictureCache::Prepared PictureCache::drawing(const std::string& key, const Drawing& draw) {
    if (auto it = drawings_.find(key); it != drawings_.end()) {
        Prepared made = std::move(it->second);
        // The moved-from entry must go, or a later picture() would find it and dereference a null
        // drawing.
        drawings_.erase(it);
        return made;
    }
    // The drawing may place and scale its shape: the picture is of a holder around it.
    auto holder = std::make_unique<DisplayObject>();
    draw(holder->make<Shape>());
    return {std::move(holder), {}};
}

Picture PictureCache::picture(const std::string& key, const Rect& area, const Drawing& draw,
                              PictureOptions options) {
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    Prepared prepared = drawing(key, draw);
    Picture made =
        renderer_.picture(*prepared.drawing, request(area, options), std::move(prepared.pixels));
    // A result without a texture is stored too, so a failed key is not tried again until trim(),
    // forget() or releaseOffStage() drops it.
    pictures_.emplace(key, made);
    return made;
}

bool PictureCache::prepare(const std::string& key, const Rect& area, const Drawing& draw,
                           PictureOptions options) {
    if (pictures_.count(key)) return false;
    // Second call for the key: picture() uses up the stored drawing and its pixels.
    if (drawings_.count(key)) {
        picture(key, area, draw, options);
        return true;
    }
    Prepared prepared = drawing(key, draw);
    // A drawing that is its own picture has its pixels made now, else what it is drawn from.
    prepared.pixels = renderer_.picturePixels(*prepared.drawing, request(area, options));
    if (prepared.pixels.empty())
        renderer_.preparePicture(*prepared.drawing, request(area, options));
    drawings_.emplace(key, std::move(prepared));
    return true;
}

Bitmap& PictureCache::add(DisplayObject& parent, const std::string& key, const Rect& area,
                          const Drawing& draw, PictureOptions options) {
    const DisplayObject none;
    // Gives the size before anything is drawn, so the bitmap can be placed at once.
    // PictureMaker::area rounds up to whole pixels: a width of 10.3 at density 2 becomes 21
    // pixels, or 10.5 units.
    const Rect covered = renderer_.pictureArea(none, request(area, options));
    auto& bitmap = parent.make<Bitmap>();
    // The source owns the record of the placing, so it expires with the object.
    auto placed = std::make_shared<Placed>(Placed{&bitmap});
    auto& records = placed_[key];
    std::erase_if(records, [](const std::weak_ptr<Placed>& r) { return r.expired(); });
    records.push_back(placed);
    bitmap.setSource([this, key, area, draw, options,
                      placed](Renderer&) { return picture(key, area, draw, options).texture; },
                     covered.w, covered.h);
    bitmap.x = covered.x;
    bitmap.y = covered.y;
    bitmap.mouseEnabled = false;
    bitmap.mouseChildren = false;
    return bitmap;
}

void PictureCache::trim() {
    std::erase_if(pictures_, [](const auto& entry) {
        // A count of 1 is the map's own reference, so no bitmap or caller holds the texture.
        return !entry.second.texture || entry.second.texture.use_count() == 1;
    });
}

void PictureCache::releaseOffStage() {
    for (auto it = placed_.begin(); it != placed_.end();) {
        auto& records = it->second;
        std::erase_if(records, [](const std::weak_ptr<Placed>& r) { return r.expired(); });
        const bool staged = std::any_of(records.begin(), records.end(), [](const auto& r) {
            // lock() is not null here, since the expired records were erased just above.
            return r.lock()->bitmap->stage() != nullptr;
        });
        const auto kept = pictures_.find(it->first);
        if (!staged && kept != pictures_.end() &&
            !(kept->second.texture && kept->second.texture->heldAsStrip()))
            pictures_.erase(kept);
        it = records.empty() ? placed_.erase(it) : std::next(it);
    }
}

PictureRequest PictureCache::flattenRequest(const Shape& shape, PictureOptions options) const {
    const Rect b = shape.localBounds();
    // The horizontal scale serves both axes, and abs() keeps the density positive for a mirrored
    // shape.
    const double k = shape.stage() ? std::abs(shape.globalTransform().sx) : density_;
    return {{0, 0, b.right(), b.bottom()}, k, options.opaque, options.uniformRows};
}

void PictureCache::flatten(Shape& shape, PictureOptions options) const {
    if (shape.localBounds().empty()) return;
    Picture made = renderer_.picture(shape, flattenRequest(shape, options));
    if (!made.texture) return;  // the polygons stay: slower, but the same look
    // Cleared only after the picture exists, because the picture is drawn from these polygons.
    shape.clear();
    shape.make<Bitmap>(made);
}

void PictureCache::prepareFlatten(Shape& shape, PictureOptions options) const {
    if (shape.localBounds().empty()) return;
    // Uses the same request as flatten(), so what is prepared matches the size and density drawn
    // later, provided the shape's scale and bounds have not changed.
    renderer_.preparePicture(shape, flattenRequest(shape, options));
}

}  // namespace px
