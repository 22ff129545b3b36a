#pragma once
// The toast: a strip that slides in at the top with a short message and slides out again.

#include <string>

#include "shell/Screen.h"

namespace pondrix {

/// The toast `mc_notification`. Owned by the shell.
class Notification : public Screen {
public:
    explicit Notification(Main& main);
    /// Shows text after delaySec seconds, replacing any message on display.
    void animateIn(const std::string& text, double delaySec = 0);
    const char* className() const override { return "Notification"; }
};

}  // namespace pondrix
