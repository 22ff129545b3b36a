#pragma once
// What the fuzzing harnesses share: an oracle that stops the run with a message, so a broken
// round trip is reported as a finding like a crash.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace pondrix::fuzz {

/// Ends the process (a finding for libFuzzer) with what did not hold when holds is false.
inline void check(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz oracle failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace pondrix::fuzz
