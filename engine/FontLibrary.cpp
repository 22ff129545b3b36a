/*
 * Font paths are chosen once at construction, and faces are opened lazily into a map keyed by
 * weight and size. The library owns these faces: closeFaces invalidates the pointers font has
 * handed out, so callers must ask again afterwards.
 */
#include "engine/FontLibrary.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/Log.h"

namespace px {

namespace {
std::string firstExisting(std::initializer_list<const char*> paths) {
    for (const char* p : paths)
        if (std::filesystem::exists(p)) return p;
    return {};
}
}  // namespace

FontLibrary::FontLibrary() {
    // SDL_ttf counts its starts: each library holds one until its last font is closed, so
    // libraries of several runtimes may end in any order.
    if (TTF_Init() != 0) {
        logLine(std::string("fonts: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    started_ = true;
    regularPath_ = firstExisting({"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                                  "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    boldPath_ = firstExisting({"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    if (boldPath_.empty()) boldPath_ = regularPath_;
    if (regularPath_.empty()) logLine("fonts: no font file found; texts stay empty");
}

FontLibrary::~FontLibrary() {
    // Faces must be closed before TTF_Quit, which may shut the font engine down.
    closeFaces();
    if (started_) TTF_Quit();
}

void FontLibrary::closeFaces() {
    for (auto& [key, f] : open_)
        if (f) TTF_CloseFont(f);
    open_.clear();
}

TTF_Font* FontLibrary::font(bool bold, int pointSize) {
    // Also covers a failed TTF_Init, which leaves both paths empty, so no face is opened without
    // SDL_ttf running.
    if (regularPath_.empty()) return nullptr;
    // Clamped before the key is made, so sizes 0 and -3 share the entry for 1.
    pointSize = std::max(1, pointSize);
    auto key = std::make_pair(bold, pointSize);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pointSize);
    if (!f) logLine(std::string("fonts: cannot open font: ") + TTF_GetError());
    // A failed open is stored as null too, so it is neither retried nor logged again for this key
    // until closeFaces empties the map.
    open_[key] = f;
    return f;
}

}  // namespace px
