#pragma once
// The server's local time: the system clock in the time zone TZ names, optionally started
// from a given local time (--clock) and running on from there.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "server/CalendarTime.h"

namespace pondrix::server {

/// Reads the server's local time; safe from any thread.
class ServerClock {
public:
    /// The system's own local time.
    ServerClock();
    /// Local time that reads `start` now and runs on from it.
    explicit ServerClock(const CalendarTime& start);

    /// The current local calendar time.
    CalendarTime now() const;
    /// Microseconds since the epoch on this clock, for ordering who reached a total first.
    std::int64_t micros() const;

    /// A --clock value, YYYY-MM-DDTHH:MM:SS, parsed; nothing when it is not a real time.
    static std::optional<CalendarTime> parse(std::string_view text);

private:
    std::chrono::system_clock::duration offset_{};
};

}  // namespace pondrix::server
