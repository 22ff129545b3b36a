/*
 * Sets up a software renderer over an offscreen 32-bit surface, so drawing needs no window; if
 * either step fails, the renderer stays null and SDL's reason is logged.
 */
#include "engine/HeadlessBackend.h"

#include <SDL.h>

#include <string>

#include "engine/Log.h"

namespace px {

HeadlessBackend::HeadlessBackend(int stageWidth, int stageHeight) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, stageWidth, stageHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) logLine(std::string("headless: no software renderer: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "best");
}

// The renderer goes first because it draws into the surface.
HeadlessBackend::~HeadlessBackend() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace px
