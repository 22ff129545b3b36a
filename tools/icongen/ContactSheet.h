#pragma once
// Contact sheets: every picture of a set drawn small in one grid, to look over art at a glance.

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct SDL_Surface;

namespace pondrix::icongen {

/// A picture at size x size pixels: an SVG rendered at that size, a PNG scaled by area
/// averaging; null when it cannot be read.
SDL_Surface* loadPicture(const std::filesystem::path& file, int size);

/// Draws each file (PNG, or SVG rendered at the cell size) into a grid of cells of cellSize
/// pixels on a soft background, each labelled with labels[stem] or else its file stem, and
/// saves the grid as a PNG. labelFont may be null (no labels). Files that fail to load show
/// as a red cell and are named in error; returns false if any failed or the sheet was not saved.
bool writeContactSheet(const std::vector<std::filesystem::path>& files, int cellSize,
                       const std::map<std::string, std::string>& labels, TTF_Font* labelFont,
                       const std::filesystem::path& out, std::string& error);

}  // namespace pondrix::icongen
