#pragma once
// The settings: sound and notification switches and links.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The settings: sound and notification switches and links. Owned by the screen stack for the whole
/// run.
class SettingsScreen : public OverlayScreen {
public:
    /// Builds the screen on the game's context.
    explicit SettingsScreen(GameContext& game);

    /// The class name shown in tree dumps.
    const char* className() const override { return "SettingsScreen"; }
};

}  // namespace pondrix
