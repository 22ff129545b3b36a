#include "server/ServerLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace pondrix::server {

void logLine(std::string_view line) {
    static std::mutex mutex;
    std::string out;
    out.reserve(line.size() + 1);
    for (unsigned char c : line) {
        if (c < 0x20 || c == 0x7f) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02x", c);
            out += esc;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '\n';
    std::lock_guard lock(mutex);
    std::fwrite(out.data(), 1, out.size(), stderr);
}

}  // namespace pondrix::server
