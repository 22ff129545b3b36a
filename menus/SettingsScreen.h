#pragma once
// The settings: sound and notification switches and links.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The settings: sound and notification switches and links. Owned by the shell for the whole run.
class SettingsScreen : public OverlayScreen {
public:
    /// Builds the screen for the shell.
    explicit SettingsScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// The class name shown in tree dumps.
    const char* className() const override { return "SettingsScreen"; }
};

}  // namespace pondrix
