#pragma once
// The common part of the game's pressable controls: a press on the control changes its look,
// and the next release anywhere on the stage restores it, so a finger that slides off the
// control still puts it back.

#include "engine/DisplayObject.h"
#include "engine/Signal.h"

namespace px {
class Stage;
}

namespace pondrix {

/// Base of MainButton, MainButtonTint and MainButtonCenter. The feedback reacts to presses
/// whether or not the shell's input gate is shut: the gate stops only a press's action. The
/// stage must outlive a control that is being pressed.
class PressFeedback : public px::DisplayObject {
public:
    /// Starts listening for presses on the control.
    PressFeedback();
    ~PressFeedback() override;

    /// Whether the control shows its pressed look.
    bool isPressed() const { return stage_ != nullptr; }

protected:
    /// Gives the control its pressed look.
    virtual void showPressed() = 0;
    /// Gives the control back its normal look.
    virtual void showReleased() = 0;

private:
    void pressed();
    void released();
    px::Stage* stage_ = nullptr;  ///< listened to for the one release, while pressed
    px::ListenerId releaseListener_ = 0;
};

}  // namespace pondrix
