#pragma once
// Readers of the command line's values that are numbers: the starting wall-clock time and
// the random seed. Each refuses what it cannot represent instead of wrapping or clamping.

#include <cstdint>
#include <string>

namespace pondrix {

/// Reads a local time YYYY-MM-DDTHH:MM:SS (TZ sets the zone) from 1970-01-01T00:00:00 to
/// 9999-12-31T23:59:60 into ms since the epoch; false with a message for --clock otherwise.
bool parseClockFlag(const std::string& text, std::int64_t& ms, std::string& error);

/// Reads a decimal seed that fits 64 bits; false with a message for --seed otherwise.
bool parseSeedFlag(const std::string& text, std::uint64_t& seed, std::string& error);

}  // namespace pondrix
