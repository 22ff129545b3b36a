#pragma once
// The keyboard as a source of text: while a piece of the game has started it, the characters
// the player types and the editing keys reach whoever listens. The window backend feeds it
// from the platform's text events; headless runs and tests feed it the same way.

#include <functional>
#include <string>

#include "engine/Signal.h"

namespace px {

/// The keys that edit typed text (Escape stays the device back key).
enum class EditKey {
    Backspace,  ///< deletes the character before the caret
    Enter,      ///< Return or the keypad's Enter: the text is done
};

/// Text entry for the one thread of the game. The platform hook, when given, outlives it.
class TextInput {
public:
    /// Tells the platform through platform(true / false) when text entry starts and stops
    /// (on a desktop the input method, on a phone the on-screen keyboard); none headless.
    explicit TextInput(std::function<void(bool)> platform = {});

    /// Starts text entry; typed text and editing keys reach the listeners until stop.
    void start();
    /// Stops text entry; nothing more is delivered.
    void stop();
    /// Whether text entry is on.
    bool active() const { return active_; }

    /// Delivers typed text (UTF-8, one or more characters); ignored while stopped.
    void type(const std::string& text);
    /// Delivers an editing key; ignored while stopped.
    void press(EditKey key);

    /// Typed text, as it arrives.
    Signal<const std::string&>& onText() { return text_; }
    /// Editing keys, as they are pressed.
    Signal<EditKey>& onEditKey() { return editKey_; }

private:
    std::function<void(bool)> platform_;
    bool active_ = false;
    Signal<const std::string&> text_;
    Signal<EditKey> editKey_;
};

}  // namespace px
