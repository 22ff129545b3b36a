#pragma once
// The toast: a strip across the top of the screen that slides down with a one-line message,
// stays for two seconds and slides back up. A new message always replaces the one on display,
// and a press dismisses it at once.

#include <string>

#include "shell/Screen.h"

namespace px {
class Shape;
class TextField;
}  // namespace px

namespace pondrix {

/// The toast `mc_notification`: the strip `BG` and the message container `txt` (whose text
/// field, also named "txt", is shown through the shell's text snapshot). The game context
/// owns it for the whole run; it is attached to the shell only while a message is
/// on its way in, on display or on its way out.
class Notification : public Screen {
public:
    /// Builds the strip and the message container on the game's context.
    explicit Notification(GameContext& game);
    ~Notification() override;

    /// Shows text after delaySec seconds (0: at once), replacing any message on display:
    /// the strip restarts from just above the top edge and slides in.
    void animateIn(const std::string& text, double delaySec = 0);
    /// Takes the toast away at once (what a press on it does).
    void dismiss();

    /// The resting y of the strip.
    static constexpr double kRestY = -20;
    /// Seconds a message stays once it has arrived.
    static constexpr double kHoldSec = 2;
    /// Seconds each slide takes.
    static constexpr double kSlideSec = 0.5;

    /// The class name shown in tree dumps.
    const char* className() const override { return "Notification"; }

protected:
    void setUpScreen() override;

private:
    /// Where the strip waits before sliding in and goes when sliding out.
    double hiddenY() const;
    void arrived();
    void slideOut();
    void stopMotion();
    /// Draws the strip at a width in design units.
    void drawStrip(double width);
    /// Sets the message on the shadow and chooses the size both fields use.
    void fitText(const std::string& text);
    /// Puts the message block in the middle of the part of the strip that is on screen.
    void placeText();

    px::Shape* bg_ = nullptr;
    px::DisplayObject* txt_ = nullptr;
    px::TextField* field_ = nullptr;
    px::TextField* shadow_ = nullptr;
};

}  // namespace pondrix
