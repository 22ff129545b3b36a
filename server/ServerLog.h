#pragma once
// The server's log: plain lines on stderr, whole even when many threads write at once.

#include <string_view>

namespace pondrix::server {

/// Writes one line; control characters in it are shown as escapes so no client text can
/// forge a line of its own.
void logLine(std::string_view line);

}  // namespace pondrix::server
