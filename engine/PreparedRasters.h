#pragma once
// Rasters of SVG art made ahead, in an idle frame, for images that will show it at a known
// size: the first image that asks for that art at that size takes its raster instead of
// making it in the frame that first shows it.

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/Texture.h"

namespace px {

/// Kept rasters by the art's text and their size in pixels. Owned by the renderer that made
/// the textures.
class PreparedRasters {
public:
    /// Keeps raster as svg's at width x height, until an image takes it or clear() is called.
    void put(const std::shared_ptr<const std::string>& svg, int width, int height,
             TexturePtr raster);
    /// Whether a raster of svg at width x height was ever kept.
    bool made(const std::shared_ptr<const std::string>& svg, int width, int height) const;
    /// Hands over the kept raster of svg at width x height, or null when none is kept.
    TexturePtr take(const std::shared_ptr<const std::string>& svg, int width, int height);
    /// How many kept rasters no image has taken yet.
    std::size_t waiting() const { return kept_.size(); }
    /// Lets go of every raster no image took.
    void clear() { kept_.clear(); }

private:
    // The text is part of the key, kept alive with it so that its address is never another's.
    using Key = std::tuple<std::shared_ptr<const std::string>, int, int>;
    std::map<Key, TexturePtr> kept_;
    std::set<Key> made_;
};

}  // namespace px
