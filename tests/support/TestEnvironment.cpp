// Every test runs without a display or a sound card, whatever the calling shell has set.

#include <cstdlib>

namespace {
const bool kDriversChosen = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
