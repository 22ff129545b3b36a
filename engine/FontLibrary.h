#pragma once
// The game's fonts at every size they are used in, opened once and kept.

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace px {

/// Opens the regular and bold faces of the game's rounded font (Quicksand, from Debian's
/// fonts-quicksand) with DejaVu Sans as the fallback, at whole point sizes on demand.
class FontLibrary {
public:
    /// Starts SDL_ttf and finds the font files; faces open later, on first use.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face at a point size (at least 1), or null when no font file could be opened.
    TTF_Font* font(bool bold, int pointSize);
    /// Closes every open face (each holds its tables and glyph caches); a face asked for again
    /// opens again, the same, so what is drawn does not change.
    void closeFaces();
    /// How many faces are open.
    std::size_t openFaces() const { return open_.size(); }
    /// Whether any font file was found.
    bool available() const { return !regularPath_.empty(); }

private:
    std::string regularPath_, boldPath_;
    std::map<std::pair<bool, int>, TTF_Font*> open_;
    bool started_ = false;  // holds one of SDL_ttf's starts
};

}  // namespace px
