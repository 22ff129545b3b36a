#pragma once
// The name panel: opened over whatever is open when a game-services sign-in waits for the
// player's display name. A text box, prefilled with the offered name, takes the typed text;
// OK (or Enter) gives the name to the waiting sign-in, and a refused name leaves the panel
// open with the reason beneath the box; Cancel, the cover or the back key give the sign-in up.

#include <string>

#include "engine/Signal.h"
#include "shell/OverlayScreen.h"

namespace px {
enum class EditKey;
}

namespace pondrix {

/// The panel `panel_name`. Owned by the screen stack; the context outlives it.
class NamePanel : public OverlayScreen {
public:
    /// The panel's title.
    static constexpr const char* kTitle = "Your name";
    /// The line above the box.
    static constexpr const char* kPrompt = "The name other players see in the rankings";
    /// Characters the box takes at most: a name too long for the rules may be typed (OK then
    /// says why it is refused), but the box does not grow without end.
    static constexpr std::size_t kMostTyped = 64;

    /// Builds the panel on the game's context.
    explicit NamePanel(GameContext& game);
    ~NamePanel() override;

    /// Opens over what is open with the offered name in the box and starts text entry.
    void open() override;
    /// Stops text entry and gives up a sign-in that still waits, then closes.
    void close() override;

    /// The text in the box.
    const std::string& typed() const { return typed_; }
    /// Puts text in the box in place of what is there.
    void setTyped(const std::string& text);
    /// The reason shown for the last refused name; empty when none shows.
    const std::string& refusal() const { return refusal_; }
    /// What OK does, without the input gate: gives the text to the waiting sign-in; a refused
    /// name stays in the box with the reason shown beneath it, an accepted one closes the
    /// panel at once. Returns the reason, or empty.
    std::string confirm();

    /// The class name shown in tree dumps.
    const char* className() const override { return "NamePanel"; }

protected:
    void buildContent() override;
    void exitStarted() override;

private:
    void typedText(const std::string& text);
    void editKey(px::EditKey key);
    /// Shows the box's text and puts the caret after it, scrolling a long text to its end.
    void showTyped();
    void showRefusal(const std::string& reason);
    void blink();
    void stopTyping();

    std::string typed_, refusal_;
    px::DisplayObject* text_ = nullptr;
    px::DisplayObject* caret_ = nullptr;
    px::DisplayObject* refusalText_ = nullptr;
    px::ListenerId textListener_ = 0, keyListener_ = 0;
    px::TweenId blink_ = 0;  // the caret's next blink; 0 when none waits
    bool typing_ = false;
};

}  // namespace pondrix
