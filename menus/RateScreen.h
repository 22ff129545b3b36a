#pragma once
// The invitation to rate the game, a short dialogue: does the player like the game? Yes leads
// to the store's rating page, no to an e-mail to the makers.

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The rate dialogue. Owned by the screen stack for the whole run.
class RateScreen : public OverlayScreen {
public:
    /// Builds the screen on the game's context.
    explicit RateScreen(GameContext& game);

    /// Shows the first step: the question.
    void open() override;
    /// Shows step 1 (the question), 2 (writing to the makers) or 3 (rating the game).
    void showScreen(int step);
    /// The step shown.
    int step() const { return step_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "RateScreen"; }

protected:
    void buildContent() override;

private:
    px::DisplayObject& part(const char* name);
    int step_ = 1;
};

}  // namespace pondrix
