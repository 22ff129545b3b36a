#pragma once
// The server's log: plain lines on stderr, whole even when many threads write at once. Lines
// reach stderr within 50 ms and all of them by the program's normal exit.

#include <string_view>

namespace pondrix::server {

/// Writes one line; control characters in it are shown as escapes so no client text can
/// forge a line of its own.
void logLine(std::string_view line);

}  // namespace pondrix::server
