#pragma once
// The frame both competition screens stand in until the competition itself is built: a
// background, a top bar and a back button that leads to the screen before.

#include "shell/Screen.h"

namespace pondrix {

/// A full screen made only of its frame. Owned by the screen stack through its subclasses.
class CompetitionFrame : public Screen {
public:
    /// Builds the frame; backBtn leads to the screen before. The game context outlives it.
    CompetitionFrame(GameContext& game, ScreenId before);
    /// Attaches the screen on top; a press on backBtn goes back to the screen before.
    void open() override;
    /// The back key presses backBtn.
    void backKey() override;

protected:
    void setUpScreen() override;

private:
    ScreenId back_;
};

}  // namespace pondrix
