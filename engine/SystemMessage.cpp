#include "engine/SystemMessage.h"

#include <SDL.h>

namespace px {

bool SystemMessage::show(const std::string& title, const std::string& text) {
    // Works before SDL_Init and without a window of the game's own.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                    nullptr) == 0;
}

}  // namespace px
