#pragma once
// What differs between running in a window and running headless: where pixels go, where
// input comes from, and whether there is sound. Game code never sees which one runs.

struct SDL_Renderer;
struct SDL_Surface;

namespace px {

class Stage;
class TextInput;

/// A place to draw and a source of input events.
class Backend {
public:
    virtual ~Backend() = default;
    /// The renderer everything is drawn with.
    virtual SDL_Renderer* renderer() const = 0;
    /// The surface the renderer draws into when its pixels are in the program's reach (a
    /// software renderer's offscreen picture); nullptr otherwise.
    virtual SDL_Surface* screenSurface() const { return nullptr; }
    /// True when there is no window (virtual clock, offscreen picture).
    virtual bool headless() const = 0;
    /// Turns pending platform events into stage input and typed text; returns false once the
    /// player closed the window.
    virtual bool pumpEvents(Stage& stage, TextInput& text) = 0;
    /// Turns the platform's text entry on or off (its input method or on-screen keyboard).
    virtual void setTextInput(bool on) = 0;
    /// Shows the frame just drawn.
    virtual void present() = 0;
};

}  // namespace px
