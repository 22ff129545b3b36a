#pragma once
// The headless backend: no window and no audio device; everything is drawn by the software
// renderer into an offscreen picture, and input arrives only from the caller.

#include "engine/Backend.h"

struct SDL_Surface;

namespace px {

/// Draws into an offscreen surface of the stage's size.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int stageWidth, int stageHeight);
    ~HeadlessBackend() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    bool headless() const override { return true; }
    bool pumpEvents(Stage& stage) override { return true; }
    void present() override {}

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace px
