#pragma once
// The press feedback of the main menu's buttons: the button shrinks about its centre while
// pressed.

#include "menus/PressFeedback.h"

namespace pondrix {

/// A button that shrinks by 5 units of width (its height in proportion) about its centre while
/// pressed, and comes back to scale 1 at its remembered place on the release.
class MainButton : public PressFeedback {
public:
    /// A button at rest; its children give it its look.
    MainButton() = default;
    /// The class name shown in tree dumps.
    const char* className() const override { return "MainButton"; }

protected:
    void showPressed() override;
    void showReleased() override;

private:
    double restX_ = 0, restY_ = 0;
};

}  // namespace pondrix
