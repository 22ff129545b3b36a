#pragma once
// The analytics wrapper: events and screen views handed to the analytics service through a
// backend that says whether it is supported. A test build sends nothing at all.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/AnalyticsBackend.h"

namespace pondrix {

/// The game's `analytics`. Owned by the game context; it owns its backend.
class GoogleAnalytics {
public:
    /// Starts the backend with trackingId unless this is a test build or the backend's
    /// service is missing; in those cases every call below does nothing. playerId gives the
    /// label of the game's own hits (read at each hit, so it may change once progress loads).
    GoogleAnalytics(std::unique_ptr<AnalyticsBackend> backend, const std::string& trackingId,
                    bool testMode, std::function<std::string()> playerId = {});

    /// An event of the game, labelled with the player id.
    void event(const std::string& category, const std::string& action);
    /// A screen view of the game, with the player id as its extra parameter.
    void screenView(const std::string& screenName);
    /// The player id the game's hits carry (empty without a source).
    std::string playerId() const;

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
    std::function<std::string()> playerId_;
    bool active_ = false;
};

}  // namespace pondrix
