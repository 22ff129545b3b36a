// pondrix-icongen: renders the theme icons and draws contact sheets for checking art.
//
//   pondrix-icongen icons [--font FILE] [--margin PX] TABLE OUTPUT_FOLDER
//       Renders each emoji of TABLE (assets/icons/icons.txt) with the colour emoji font and
//       writes OUTPUT_FOLDER/NN.png, 128 x 128, the glyph centred and scaled by area averaging.
//   pondrix-icongen sheet [--size PX] [--table TABLE] [--label-font FILE] OUT.png FILE...
//       Draws the given PNG and SVG files into one labelled grid (SVGs rendered at PX).
//   pondrix-icongen render [--size PX] IN OUT.png
//       Renders one SVG or PNG at PX x PX (the desktop icons of an installation).
//
// The output depends only on the table and the font, so the committed icons can be remade.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/icongen/ContactSheet.h"
#include "tools/icongen/IconTable.h"
#include "tools/icongen/Resample.h"

namespace {

namespace fs = std::filesystem;
using pondrix::icongen::IconEntry;

constexpr int kIconSize = 128;
// The colour emoji font holds one bitmap strike; SDL_ttf reaches it at this size only.
constexpr int kEmojiPointSize = 109;
// One emoji glyph renders 136 px wide; a wider picture means a sequence fell apart into
// several glyphs, which would make a wrong icon.
constexpr int kMaxGlyphWidth = 160;
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

int usage() {
    std::fprintf(stderr,
                 "usage: pondrix-icongen icons [--font FILE] [--margin PX] TABLE OUTPUT_FOLDER\n"
                 "       pondrix-icongen sheet [--size PX] [--table TABLE] [--label-font FILE] "
                 "OUT.png FILE...\n"
                 "       pondrix-icongen render [--size PX] IN OUT.png\n");
    return 2;
}

bool readTable(const fs::path& path, std::vector<IconEntry>& entries) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pondrix-icongen: cannot read %s\n", path.string().c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!pondrix::icongen::parseIconTable(text.str(), entries, error)) {
        std::fprintf(stderr, "pondrix-icongen: %s: %s\n", path.string().c_str(), error.c_str());
        return false;
    }
    return true;
}

std::string fileName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.png", number);
    return name;
}

int renderIcons(const std::string& fontPath, int margin, const fs::path& table,
                const fs::path& out) {
    std::vector<IconEntry> entries;
    if (!readTable(table, entries)) return 1;
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec || !fs::is_directory(out)) {
        std::fprintf(stderr, "pondrix-icongen: cannot use folder %s\n", out.string().c_str());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), kEmojiPointSize);
    if (!font) {
        std::fprintf(stderr, "pondrix-icongen: cannot open font %s: %s\n", fontPath.c_str(),
                     TTF_GetError());
        return 1;
    }
    int failures = 0;
    for (const IconEntry& e : entries) {
        SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, e.utf8.c_str(), {255, 255, 255, 255});
        if (!glyph || glyph->w > kMaxGlyphWidth) {
            std::fprintf(stderr, "pondrix-icongen: %02d %s: %s\n", e.number, e.theme.c_str(),
                         glyph ? "the emoji sequence renders as several glyphs" : TTF_GetError());
            SDL_FreeSurface(glyph);
            ++failures;
            continue;
        }
        SDL_Surface* icon = pondrix::icongen::fitIntoSquare(glyph, kIconSize, margin);
        SDL_FreeSurface(glyph);
        const fs::path file = out / fileName(e.number);
        if (!icon || IMG_SavePNG(icon, file.string().c_str()) != 0) {
            std::fprintf(stderr, "pondrix-icongen: %02d %s: %s\n", e.number, e.theme.c_str(),
                         icon ? SDL_GetError() : "the glyph is blank");
            ++failures;
        }
        SDL_FreeSurface(icon);
    }
    TTF_CloseFont(font);
    std::printf("%zu icons, %d failed\n", entries.size(), failures);
    return failures == 0 ? 0 : 1;
}

int drawSheet(int size, const fs::path& table, const std::string& labelFontPath,
              const fs::path& out, const std::vector<fs::path>& files) {
    std::map<std::string, std::string> labels;
    if (!table.empty()) {
        std::vector<IconEntry> entries;
        if (!readTable(table, entries)) return 1;
        for (const auto& e : entries)
            labels[fs::path(fileName(e.number)).stem().string()] =
                std::to_string(e.number) + " " + e.theme;
    }
    TTF_Font* labelFont = TTF_OpenFont(labelFontPath.c_str(), 10);
    if (!labelFont) std::fprintf(stderr, "pondrix-icongen: no labels (%s)\n", TTF_GetError());
    std::string error;
    const bool ok = pondrix::icongen::writeContactSheet(files, size, labels, labelFont, out, error);
    if (labelFont) TTF_CloseFont(labelFont);
    if (!ok) std::fprintf(stderr, "pondrix-icongen: %s\n", error.c_str());
    return ok ? 0 : 1;
}

bool parseInt(const char* text, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < 0 || v > 4096) return false;
    value = static_cast<int>(v);
    return true;
}

int run(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    std::string font = kEmojiFont, labelFont = kLabelFont;
    fs::path table;
    int margin = 2, size = 64;
    std::vector<std::string> positional;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--font" && hasValue) {
            font = argv[++i];
        } else if (arg == "--label-font" && hasValue) {
            labelFont = argv[++i];
        } else if (arg == "--table" && hasValue) {
            table = argv[++i];
        } else if (arg == "--margin" && hasValue) {
            if (!parseInt(argv[++i], margin) || margin * 2 >= kIconSize) return usage();
        } else if (arg == "--size" && hasValue) {
            if (!parseInt(argv[++i], size) || size == 0) return usage();
        } else if (arg.starts_with("--")) {
            return usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (command == "icons" && positional.size() == 2)
        return renderIcons(font, margin, positional[0], positional[1]);
    if (command == "render" && positional.size() == 2) {
        SDL_Surface* picture = pondrix::icongen::loadPicture(positional[0], size);
        const bool ok = picture && IMG_SavePNG(picture, positional[1].c_str()) == 0;
        if (!ok)
            std::fprintf(stderr, "pondrix-icongen: %s: %s\n", positional[0].c_str(),
                         SDL_GetError());
        if (picture) SDL_FreeSurface(picture);
        return ok ? 0 : 1;
    }
    if (command == "sheet" && positional.size() >= 2)
        return drawSheet(size, table, labelFont, positional[0],
                         std::vector<fs::path>(positional.begin() + 1, positional.end()));
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "pondrix-icongen: %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    const int rc = run(argc, argv);
    IMG_Quit();
    TTF_Quit();
    return rc;
}
