#pragma once
// The classic puzzle screen.

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "shell/Screen.h"

namespace pondrix {

/// The classic puzzle screen. Owned by the shell for the whole run.
class GameScreen : public Screen {
public:
    explicit GameScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open(int levelIndex, int questIndex);
    /// The back key presses the screen's back button, when it has one.
    void backKey() override;
    /// The stage points of a chain of free neighbouring tiles spelling word on the open
    /// board, one per tile, or none (used by headless scripts).
    std::vector<px::Point> swipePath(const std::string& word) const;
    const char* className() const override { return "GameScreen"; }
};

}  // namespace pondrix
