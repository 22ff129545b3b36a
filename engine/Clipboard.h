#pragma once
// The desktop's clipboard, for texts the player pastes elsewhere (a share message).

#include <string>

#include "engine/Signal.h"

namespace px {

/// Puts texts on the desktop's clipboard.
class Clipboard {
public:
    /// enabled false (headless runs) only logs "clipboard: <text>".
    explicit Clipboard(bool enabled) : enabled_(enabled) {}
    /// Puts text on the clipboard; returns whether it was put (or, when disabled, logged).
    bool setText(const std::string& text);
    /// Emits each text put, for the headless runner and tests.
    Signal<const std::string&>& onSet() { return set_; }

private:
    bool enabled_;
    Signal<const std::string&> set_;
};

}  // namespace px
