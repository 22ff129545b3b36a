#pragma once
// The debug log: plain lines, no levels, never shown to the player.

#include <functional>
#include <string_view>

namespace px {

/// Writes one line to the debug log (standard error, and the capture if one is set).
void logLine(std::string_view line);

/// Routes log lines to fn as well (tests read the log through it); an empty fn removes it.
/// Returns the previous capture.
std::function<void(std::string_view)> setLogCapture(std::function<void(std::string_view)> fn);

}  // namespace px
