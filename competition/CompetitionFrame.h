#pragma once
// The frame both competition screens stand in until the competition itself is built: a
// background, a top bar and a back button that leads to the screen before.

#include <functional>

#include "shell/Screen.h"

namespace pondrix {

/// A full screen made only of its frame. Owned by the shell through its subclasses.
class CompetitionFrame : public Screen {
public:
    /// Builds the frame; the shell, which owns the screen, outlives it.
    explicit CompetitionFrame(Main& main);
    /// The back key presses backBtn.
    void backKey() override;

protected:
    /// Attaches the screen on top; a press on backBtn closes it and calls goBack.
    void openFrame(std::function<void()> goBack);
    void setUpScreen() override;
};

}  // namespace pondrix
