#pragma once
// The hints screen: the free ways to earn hints.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The hints screen: the free ways to earn hints. Owned by the shell for the whole run.
class ShopScreen : public OverlayScreen {
public:
    /// Builds the screen for the shell.
    explicit ShopScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// The class name shown in tree dumps.
    const char* className() const override { return "ShopScreen"; }
};

}  // namespace pondrix
