#pragma once
// The question before leaving the game, asked when the back key is pressed on the main menu:
// an invitation to rate the game (for players who have not rated it and have an IQ of 4 or
// more), the question itself, and three sister games of the same maker.

#include <string>
#include <vector>

#include "services/ServiceSettings.h"
#include "shell/OverlayScreen.h"

namespace pondrix {

/// The exit question. Owned by the screen stack for the whole run.
class ExitScreen : public OverlayScreen {
public:
    /// One promoted sister game.
    struct Promotion {
        const char* button;                  ///< the button's name
        const char* game;                    ///< the game's name, its label
        std::string ServiceSettings::*link;  ///< the setting holding its store page
        const char* analytics;               ///< the action of the event "Cross Promotion"
    };
    /// The three promoted games, left to right.
    static const std::vector<Promotion>& promotions();

    /// Builds the screen on the game's context.
    explicit ExitScreen(GameContext& game);

    /// Removes the rating invitation if it is not wanted, then shows the panel.
    void open() override;
    /// Removes the rating invitation once the game is rated or the IQ is below 4; a removed
    /// invitation stays removed.
    void checkIfRated();

    /// The class name shown in tree dumps.
    const char* className() const override { return "ExitScreen"; }

protected:
    void buildContent() override;

private:
    px::DisplayObject& part(const char* name);
    double bg2Height_ = 0;
};

}  // namespace pondrix
