#pragma once
// The hints screen: the free ways to earn hints.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The hints screen: the free ways to earn hints. Owned by the screen stack for the whole run.
class ShopScreen : public OverlayScreen {
public:
    /// Builds the screen on the game's context.
    explicit ShopScreen(GameContext& game);

    /// The class name shown in tree dumps.
    const char* className() const override { return "ShopScreen"; }
};

}  // namespace pondrix
