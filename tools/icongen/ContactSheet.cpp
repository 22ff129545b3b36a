/*
 * Draws a set of pictures as one labelled grid and saves it as a PNG. The grid is worked out from
 * the number of files and the cell size, then each picture is loaded at cell size, laid on its
 * tile and released before the next. A picture that fails to load does not stop the sheet: its
 * tile turns red, its name joins the error text, and the sheet is still saved although the result
 * is false.
 */
#include "tools/icongen/ContactSheet.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "tools/icongen/Resample.h"

namespace pondrix::icongen {
namespace {

constexpr int kPad = 8;
constexpr int kLabelHeight = 16;

}  // namespace

// The caller frees the returned surface; null means the file could not be opened or loaded.
SDL_Surface* loadPicture(const std::filesystem::path& file, int size) {
    if (file.extension() == ".svg") {
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        if (!rw) return nullptr;
        // An SVG is drawn at the wanted size directly, which keeps its edges sharp; other formats
        // are loaded at their own size and scaled afterwards.
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
        SDL_RWclose(rw);
        return s;
    }
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded || (loaded->w == size && loaded->h == size)) return loaded;
    SDL_Surface* scaled = scaleArea(loaded, size, size);
    SDL_FreeSurface(loaded);
    return scaled;
}

bool writeContactSheet(const std::vector<std::filesystem::path>& files, int cellSize,
                       const std::map<std::string, std::string>& labels, TTF_Font* labelFont,
                       const std::filesystem::path& out, std::string& error) {
    if (files.empty() || cellSize <= 0) {
        error = "nothing to draw";
        return false;
    }
    const int count = static_cast<int>(files.size());
    // Makes the grid a little wider than high: 10 files give sqrt(13), about 3.6, so 4 columns and
    // 3 rows. The clamp matters for a single file, where 1.14 would round up to 2 columns.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.3))), 1, count);
    const int rows = (count + columns - 1) / columns;
    // At least 72 pixels wide, so labels keep some room under small pictures.
    const int cellW = std::max(cellSize, 72) + kPad;
    const int cellH = cellSize + kPad + (labelFont ? kLabelHeight : 0);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, columns * cellW + kPad, rows * cellH + kPad, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 0xF4, 0xEF, 0xE6));
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const auto& file = files[static_cast<size_t>(i)];
        const int cx = kPad + (i % columns) * cellW, cy = kPad + (i / columns) * cellH;
        // Centres the picture in a widened cell: at size 32 the usable width is 72, so it starts
        // 20 pixels in.
        const int px = cx + (cellW - kPad - cellSize) / 2;
        // A darker tile behind each picture shows pale or white parts of the art.
        SDL_Rect tile{px, cy, cellSize, cellSize};
        SDL_FillRect(sheet, &tile, SDL_MapRGB(sheet->format, 0xDD, 0xE6, 0xEA));
        if (SDL_Surface* pic = loadPicture(file, cellSize)) {
            SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
            SDL_Rect at{px, cy, pic->w, pic->h};
            SDL_BlitSurface(pic, nullptr, sheet, &at);
            SDL_FreeSurface(pic);
        } else {
            SDL_FillRect(sheet, &tile, SDL_MapRGB(sheet->format, 0xE0, 0x30, 0x30));
            error += (error.empty() ? "" : "; ") + ("cannot load " + file.string());
            ok = false;
        }
        if (!labelFont) continue;
        const std::string stem = file.stem().string();
        const auto found = labels.find(stem);
        const std::string text = found != labels.end() ? found->second : stem;
        if (SDL_Surface* label =
                TTF_RenderUTF8_Blended(labelFont, text.c_str(), {60, 60, 70, 255})) {
            // A label wider than the cell is cut at the right and starts at the cell's edge, so it
            // cannot run into its neighbour; a 40 pixel label in a width of 72 starts 16 in.
            SDL_Rect src{0, 0, std::min(label->w, cellW - kPad), label->h};
            SDL_Rect at{cx + std::max(0, (cellW - kPad - label->w) / 2), cy + cellSize + 1, 0, 0};
            SDL_BlitSurface(label, &src, sheet, &at);
            SDL_FreeSurface(label);
        }
    }
    if (IMG_SavePNG(sheet, out.string().c_str()) != 0) {
        error = "cannot save " + out.string() + ": " + SDL_GetError();
        ok = false;
    }
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace pondrix::icongen
