/*
 * Sends each line to standard error first, then to one process-wide capture, which setLogCapture
 * swaps.
 */
#include "engine/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace px {
namespace {
std::function<void(std::string_view)>& capture() {
    static std::function<void(std::string_view)> fn;
    return fn;
}
}  // namespace

void logLine(std::string_view line) {
    // The explicit length is needed because a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (auto& fn = capture()) fn(line);
}

std::function<void(std::string_view)> setLogCapture(std::function<void(std::string_view)> fn) {
    return std::exchange(capture(), std::move(fn));
}

}  // namespace px
