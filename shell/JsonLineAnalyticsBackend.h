#pragma once
// The desktop's analytics service: every hit becomes one JSON line appended to a log file,
// so what the game reports can be read back by people and tests alike.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "shell/AnalyticsBackend.h"

namespace pondrix {

/// Appends hits to a file, one JSON object a line: "time" (the game's wall clock, ms since
/// the epoch), "hit" ("event", "screen" or "social") and the hit's arguments, a left-out
/// argument as null. The file is opened on the first hit, so a run that reports nothing
/// leaves none.
class JsonLineAnalyticsBackend : public AnalyticsBackend {
public:
    /// Writes to path; clock gives the time of each hit.
    JsonLineAnalyticsBackend(std::string path, std::function<std::int64_t()> clock);

    /// Always true: the file is always there to write to.
    bool isSupported() const override { return true; }
    /// Nothing to start: the file needs no tracking id.
    void start(const std::string& trackingId) override;
    /// Writes an "event" line.
    void event(const AnalyticsText& category, const AnalyticsText& action,
               const AnalyticsText& label, std::optional<double> value,
               const AnalyticsText& extraParams) override;
    /// Writes a "screen" line.
    void screenView(const std::string& screenName, const AnalyticsText& extraParams) override;
    /// Writes a "social" line.
    void social(const AnalyticsText& network, const AnalyticsText& action,
                const AnalyticsText& target, const AnalyticsText& extraParams) override;

private:
    /// Appends one line: the time, the kind of hit, then the already encoded fields.
    void write(const char* hit, const std::string& fields);

    std::string path_;
    std::function<std::int64_t()> clock_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace pondrix
