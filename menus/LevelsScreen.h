#pragma once
// The level list.

#include "shell/Screen.h"

namespace pondrix {

/// The level list. Owned by the shell for the whole run.
class LevelsScreen : public Screen {
public:
    explicit LevelsScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// The back key presses the screen's back button, when it has one.
    void backKey() override;
    const char* className() const override { return "LevelsScreen"; }
};

}  // namespace pondrix
