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
    /// Takes the level data document and builds one item for every level (once, at start-up).
    void createXML();
    /// Lays the items out in their groups and gives each its look.
    void init();
    /// The back key presses the screen's back button, when it has one.
    void backKey() override;
    const char* className() const override { return "LevelsScreen"; }
};

}  // namespace pondrix
