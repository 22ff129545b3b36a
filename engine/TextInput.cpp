/*
 * Passes typed text and editing keys to listeners only between start and stop.
 */
#include "engine/TextInput.h"

#include <utility>

namespace px {

TextInput::TextInput(std::function<void(bool)> platform) : platform_(std::move(platform)) {}

void TextInput::start() {
    if (active_) return;
    active_ = true;
    if (platform_) platform_(true);
}

void TextInput::stop() {
    if (!active_) return;
    // Cleared before the hook runs, so text fed from inside it is dropped.
    active_ = false;
    if (platform_) platform_(false);
}

void TextInput::type(const std::string& text) {
    if (active_ && !text.empty()) text_.emit(text);
}

void TextInput::press(EditKey key) {
    if (active_) editKey_.emit(key);
}

}  // namespace px
