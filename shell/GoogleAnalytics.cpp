/*
 * Passes hits to the analytics backend behind one switch, active_, which the constructor settles
 * for good. The game's own calls, event and screenView, look up the player id and go through the
 * general track calls, where the switch is tested.
 */
#include "shell/GoogleAnalytics.h"

namespace pondrix {

GoogleAnalytics::GoogleAnalytics(std::unique_ptr<AnalyticsBackend> backend,
                                 const std::string& trackingId, bool testMode,
                                 std::function<std::string()> playerId)
    : backend_(std::move(backend)), playerId_(std::move(playerId)) {
    // Tests the member, since the parameter has been moved from. Returning here leaves active_
    // false, so a null backend is never reached by the track calls.
    if (testMode || !backend_ || !backend_->isSupported()) return;
    backend_->start(trackingId);
    active_ = true;
}

std::string GoogleAnalytics::playerId() const {
    // Asked again for each hit and never kept; an empty source gives an empty id.
    return playerId_ ? playerId_() : std::string();
}

void GoogleAnalytics::event(const std::string& category, const std::string& action) {
    trackEvent(category, action, playerId());
}

void GoogleAnalytics::screenView(const std::string& screenName) {
    trackScreenView(screenName, playerId());
}

void GoogleAnalytics::trackEvent(const AnalyticsText& category, const AnalyticsText& action,
                                 const AnalyticsText& label, std::optional<double> value,
                                 const AnalyticsText& extraParams) {
    if (active_) backend_->event(category, action, label, value, extraParams);
}

void GoogleAnalytics::trackScreenView(const std::string& screenName,
                                      const AnalyticsText& extraParams) {
    if (active_) backend_->screenView(screenName, extraParams);
}

void GoogleAnalytics::trackSocial(const AnalyticsText& network, const AnalyticsText& action,
                                  const AnalyticsText& target, const AnalyticsText& extraParams) {
    if (active_) backend_->social(network, action, target, extraParams);
}

}  // namespace pondrix
