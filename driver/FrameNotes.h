#pragma once
// Labels the window's frame record with the start-up's moments: the frame that first shows
// the intro and the one in which the main menu opens.

#include "engine/Signal.h"

namespace px {
class Runtime;
}

namespace pondrix {

class Game;

/// Notes start-up moments in the runtime's frame log, when it keeps one. The runtime and the
/// game must outlive it.
class FrameNotes {
public:
    /// Starts watching the game's start-up.
    FrameNotes(px::Runtime& runtime, Game& game);
    ~FrameNotes();
    FrameNotes(const FrameNotes&) = delete;
    FrameNotes& operator=(const FrameNotes&) = delete;

private:
    px::Runtime& runtime_;
    Game& game_;
    px::ListenerId frameListener_ = 0, runningListener_ = 0;
    bool introNoted_ = false;
};

}  // namespace pondrix
