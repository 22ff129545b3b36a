#pragma once
// The settings: sound and notification switches and links.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The settings: sound and notification switches and links. Owned by the shell for the whole run.
class SettingsScreen : public OverlayScreen {
public:
    explicit SettingsScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    const char* className() const override { return "SettingsScreen"; }
};

}  // namespace pondrix
