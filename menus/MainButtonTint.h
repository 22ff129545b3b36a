#pragma once
// The press feedback of list rows whose background clip BG has a normal and a pressed frame.

#include "menus/PressFeedback.h"

namespace px {
class MovieClip;
}

namespace pondrix {

/// A row that shows frame 2 of its child clip "BG" while pressed and frame 1 otherwise.
class MainButtonTint : public PressFeedback {
public:
    /// A row at rest; its child clip "BG" gives it its look.
    MainButtonTint() = default;
    /// The class name shown in tree dumps.
    const char* className() const override { return "MainButtonTint"; }

protected:
    void showPressed() override;
    void showReleased() override;

private:
    px::MovieClip* background() const;
};

}  // namespace pondrix
