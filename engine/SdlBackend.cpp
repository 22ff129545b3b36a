/*
 * Turns an SDL window into the engine's backend: it opens the window and a renderer, passes SDL's
 * events on to the stage and the text input, and shows finished frames. Construction may stop
 * partway, leaving the renderer null, which ok() reports and which makes Runtime draw offscreen
 * instead. In each window frame Runtime calls pumpEvents first, then draws through renderer(),
 * then calls present. Pointer positions reach the stage in its own coordinates whatever the
 * window's size.
 */
#include "engine/SdlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/TextInput.h"

namespace px {

SdlBackend::SdlBackend(int stageWidth, int stageHeight, const std::string& title)
    : stageW_(stageWidth), stageH_(stageHeight) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "best");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as finger events
    // With the trap on, Android's back button arrives as an SDLK_AC_BACK key press, which
    // pumpEvents hands to the stage, instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Fit the window inside the desktop, keeping the stage's proportions.
    double fit = 1;
    SDL_Rect usable;
    // usable is filled in only when the call returns 0, so its size must be tested after that. A
    // 720 x 1280 stage on a usable 1920 x 1080 gives min(1, 2.53, 0.776), so the window becomes
    // 558 x 993.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        fit = std::min({1.0, usable.w * 0.95 / stageWidth, usable.h * 0.92 / stageHeight});
    }
    int ww = std::max(1, static_cast<int>(stageWidth * fit));
    int wh = std::max(1, static_cast<int>(stageHeight * fit));
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww,
                               wh, SDL_WINDOW_ALLOW_HIGHDPI);
    // Returning here leaves renderer_ null as well, so ok() is false.
    if (!window_) {
        logLine(std::string("window: cannot open: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(
        window_, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        logLine(std::string("window: no GPU renderer, using software: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // From here on SDL scales drawing and mouse positions between window and stage, so pumpEvents
    // can pass mouse coordinates on unchanged.
    if (renderer_) SDL_RenderSetLogicalSize(renderer_, stageWidth, stageHeight);
    // SDL starts its text input with the window; the game asks for it only while it wants text.
    SDL_StopTextInput();
}

SdlBackend::~SdlBackend() {
    // The renderer draws into the window, so it goes first. Either may be null after a failed
    // start.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlBackend::pumpEvents(Stage& stage, TextInput& text) {
    SDL_Event e;
    // Empties the queue once a frame. A quit event returns at once and leaves the events behind it
    // unread.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    stage.pointerDown({double(e.button.x), double(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    stage.pointerMove({double(e.motion.x), double(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    stage.pointerUp({double(e.button.x), double(e.button.y)});
                break;
            case SDL_FINGERDOWN:
                // -1 means no finger is followed. Finger positions run from 0 to 1, so 0.5 across
                // a 720 wide stage is 360.
                if (finger_ < 0) {
                    finger_ = static_cast<long long>(e.tfinger.fingerId);
                    stage.pointerDown({e.tfinger.x * static_cast<double>(stageW_),
                                       e.tfinger.y * static_cast<double>(stageH_)});
                }
                break;
            case SDL_FINGERMOTION:
                if (static_cast<long long>(e.tfinger.fingerId) == finger_)
                    stage.pointerMove({e.tfinger.x * static_cast<double>(stageW_),
                                       e.tfinger.y * static_cast<double>(stageH_)});
                break;
            case SDL_FINGERUP:
                // Only the followed finger's release frees the place. Another finger still down is
                // not taken up, since that needs a new SDL_FINGERDOWN.
                if (static_cast<long long>(e.tfinger.fingerId) == finger_) {
                    finger_ = -1;
                    stage.pointerUp({e.tfinger.x * static_cast<double>(stageW_),
                                     e.tfinger.y * static_cast<double>(stageH_)});
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    stage.backKey();
                // Backspace repeats while held, as in any text box; Enter counts once.
                if (e.key.keysym.sym == SDLK_BACKSPACE) text.press(EditKey::Backspace);
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    text.press(EditKey::Enter);
                break;
            case SDL_TEXTINPUT:
                text.type(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) stage.activate();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage.deactivate();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                stage.activate();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                stage.deactivate();
                break;
            default:
                break;
        }
    }
    return true;
}

void SdlBackend::setTextInput(bool on) {
    // textInput_ starts false, which matches the constructor's SDL_StopTextInput, so SDL is called
    // only on a real change.
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlBackend::present() {
    // With the vsync renderer this call waits for the display and so paces Runtime::windowFrame,
    // which sleeps by itself only when headless.
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace px
