/*
 * Keeps rasters by SVG and pixel size until take() hands each over once; made() still answers true
 * after that.
 */
#include "engine/PreparedRasters.h"

namespace px {

void PreparedRasters::put(const std::shared_ptr<const std::string>& svg, int width, int height,
                          TexturePtr raster) {
    const Key key{svg, width, height};
    made_.insert(key);
    // A null raster only marks the key as made, leaving any raster already kept for it.
    if (raster) kept_[key] = std::move(raster);
}

bool PreparedRasters::made(const std::shared_ptr<const std::string>& svg, int width,
                           int height) const {
    return made_.contains(Key{svg, width, height});
}

TexturePtr PreparedRasters::take(const std::shared_ptr<const std::string>& svg, int width,
                                 int height) {
    auto it = kept_.find(Key{svg, width, height});
    if (it == kept_.end()) return nullptr;
    TexturePtr raster = std::move(it->second);
    // Erased only after the move, since erasing invalidates the iterator.
    kept_.erase(it);
    return raster;
}

}  // namespace px
