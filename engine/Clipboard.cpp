/*
 * Hands a text to SDL's clipboard, or only logs it when disabled, then tells listeners unless SDL
 * refused it.
 */
#include "engine/Clipboard.h"

#include <SDL.h>

#include "engine/Log.h"

namespace px {

bool Clipboard::setText(const std::string& text) {
    if (!enabled_) {
        logLine("clipboard: " + text);
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        logLine(std::string("clipboard: cannot set the text: ") + SDL_GetError());
        return false;
    }
    set_.emit(text);
    return true;
}

}  // namespace px
