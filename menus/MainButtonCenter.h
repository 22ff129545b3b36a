#pragma once
// The press feedback of the hexagon items of the level list and the quest screen, which are
// drawn about their centre.

#include "menus/PressFeedback.h"

namespace pondrix {

/// An item whose scale drops by 0.05 from its creation scale while pressed.
class MainButtonCenter : public PressFeedback {
public:
    /// restScale is the scale the item is made at and returns to on every release.
    explicit MainButtonCenter(double restScale = 1);
    /// The class name shown in tree dumps.
    const char* className() const override { return "MainButtonCenter"; }

protected:
    void showPressed() override;
    void showReleased() override;

private:
    double restScale_;
};

}  // namespace pondrix
