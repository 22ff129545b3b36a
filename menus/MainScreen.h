#pragma once
// The main menu: play, competition, hints, settings, the IQ brain. Until it first opens it
// shows the intro panel (logo and loading text) over everything.

#include "shell/Screen.h"

namespace pondrix {

/// The main menu. Owned by the shell for the whole run.
class MainScreen : public Screen {
public:
    explicit MainScreen(Main& main);

    /// Opens the menu on top of the shell; the intro panel goes away the first time.
    void open();
    /// The intro panel `mc_intro`.
    px::DisplayObject& intro() { return *intro_; }
    const char* className() const override { return "MainScreen"; }

protected:
    void setUpScreen() override;

private:
    void buildIntro();
    px::DisplayObject* intro_ = nullptr;
};

}  // namespace pondrix
