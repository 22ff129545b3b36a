#pragma once
// The game's shipped pictures: SVG art read once and shared, PNG pictures shared while
// anything shows them.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Texture.h"

namespace px {

class Renderer;

/// Finds and caches art below the assets folder. The renderer must outlive the library.
class ArtLibrary {
public:
    /// Looks for art below assetsDir and loads PNG pictures through renderer.
    ArtLibrary(std::string assetsDir, Renderer& renderer);

    /// The folder the game's assets live in.
    const std::string& assetsDir() const { return assetsDir_; }
    /// The full path of a file below the assets folder.
    std::string path(const std::string& relative) const { return assetsDir_ + "/" + relative; }
    /// The text of "art/<name>.svg" (empty, with one log line, when missing).
    std::shared_ptr<const std::string> svg(const std::string& name);
    /// A PNG below the assets folder as a texture (null, with one log line, when missing). The
    /// texture is shared while anyone holds it and loaded again, the same, once no one does, so
    /// pictures shown once (a theme's icon) are not kept for the rest of the run.
    TexturePtr png(const std::string& relative);

private:
    std::string assetsDir_;
    Renderer& renderer_;
    std::map<std::string, std::shared_ptr<const std::string>> svgs_;
    std::map<std::string, std::weak_ptr<Texture>> pngs_;
    std::set<std::string> missing_;  // PNGs that could not be loaded, told once
};

}  // namespace px
