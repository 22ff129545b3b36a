#pragma once
// The analytics wrapper: events and screen views handed to the analytics service through a
// backend that says whether it is supported. A test build sends nothing at all.

#include <memory>
#include <optional>
#include <string>

#include "shell/AnalyticsBackend.h"

namespace pondrix {

/// The shell's `analytics`. Owned by the shell; it owns its backend.
class GoogleAnalytics {
public:
    /// Starts the backend with trackingId unless this is a test build or the backend's
    /// service is missing; in those cases every call below does nothing.
    GoogleAnalytics(std::unique_ptr<AnalyticsBackend> backend, const std::string& trackingId,
                    bool testMode);

    /// Sends an event hit; the game passes a category, an action and mostly a label.
    void trackEvent(const AnalyticsText& category = {}, const AnalyticsText& action = {},
                    const AnalyticsText& label = {}, std::optional<double> value = {},
                    const AnalyticsText& extraParams = {});
    /// Reports a screen view; callers pass the player id as extraParams.
    void trackScreenView(const std::string& screenName, const AnalyticsText& extraParams = {});
    /// Sends a social hit (the game sends none today).
    void trackSocial(const AnalyticsText& network = {}, const AnalyticsText& action = {},
                     const AnalyticsText& target = {}, const AnalyticsText& extraParams = {});

    /// Whether hits reach the backend (false in a test build or without the service).
    bool active() const { return active_; }

private:
    std::unique_ptr<AnalyticsBackend> backend_;
    bool active_ = false;
};

}  // namespace pondrix
