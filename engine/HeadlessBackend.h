#pragma once
// The headless backend: no window and no audio device; everything is drawn by the software
// renderer into an offscreen picture, and input arrives only from the caller.

#include "engine/Backend.h"

struct SDL_Surface;

namespace px {

/// Draws into an offscreen surface of the stage's size.
class HeadlessBackend : public Backend {
public:
    /// Creates the offscreen surface and a software renderer drawing into it.
    HeadlessBackend(int stageWidth, int stageHeight);
    ~HeadlessBackend() override;

    /// The software renderer drawing into the offscreen surface.
    SDL_Renderer* renderer() const override { return renderer_; }
    /// The offscreen surface the software renderer draws into.
    SDL_Surface* screenSurface() const override { return renderer_ ? surface_ : nullptr; }
    /// Always true: there is no window.
    bool headless() const override { return true; }
    /// Does nothing, since input and typed text come only from the caller; the run never ends
    /// from here.
    bool pumpEvents(Stage&, TextInput&) override { return true; }
    /// Does nothing: typed text comes from the caller.
    void setTextInput(bool) override {}
    /// Does nothing: the picture stays in the surface until read.
    void present() override {}

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace px
