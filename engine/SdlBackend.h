#pragma once
// The window backend: a real window with a GPU renderer (software when none is available),
// mouse, touch and keyboard input, focus and background notifications.

#include <string>

#include "engine/Backend.h"

struct SDL_Window;

namespace px {

/// Opens a window showing a stage of stageWidth x stageHeight device pixels, scaled down to
/// fit the desktop when it is larger.
class SdlBackend : public Backend {
public:
    /// Opens the window and its renderer; check ok() afterwards.
    SdlBackend(int stageWidth, int stageHeight, const std::string& title);
    ~SdlBackend() override;
    /// Whether the window and its renderer were made.
    bool ok() const { return renderer_ != nullptr; }

    /// The window's renderer.
    SDL_Renderer* renderer() const override { return renderer_; }
    /// Always false: there is a window.
    bool headless() const override { return false; }
    /// Turns window, mouse, touch and key events into stage input, and text events into typed
    /// text; false once the window closed.
    bool pumpEvents(Stage& stage, TextInput& text) override;
    /// Starts or stops SDL's text input.
    void setTextInput(bool on) override;
    /// Shows the frame just drawn in the window.
    void present() override;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int stageW_, stageH_;
    long long finger_ = -1;  // the one finger followed; others are ignored
    bool textInput_ = false;
};

}  // namespace px
