#pragma once
// The main menu: play, competition, hints, settings, the IQ brain; shows the intro panel until it first opens.

#include "shell/Screen.h"

namespace pondrix {

/// The main menu: play, competition, hints, settings, the IQ brain; shows the intro panel until it first opens. Owned by the shell for the whole run.
class MainScreen : public Screen {
public:
    explicit MainScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open();
    /// The back key presses the screen's back button, when it has one.
    void backKey() override;
    const char* className() const override { return "MainScreen"; }
};

}  // namespace pondrix
