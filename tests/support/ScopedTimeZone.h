#pragma once
// Sets the process's time zone (TZ) for one test and puts the old one back afterwards.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace pondrix::testing {

/// TZ set to a POSIX zone such as "UTC0" or "<+02>-2" while it lives.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        set(zone);
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    /// Changes the zone again.
    void set(const std::string& zone) {
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

}  // namespace pondrix::testing
