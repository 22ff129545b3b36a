#pragma once
// What the analytics wrapper asks of an analytics service: whether it exists on this
// device, starting it, and one call per kind of hit. Each platform gives its own backend.

#include <optional>
#include <string>

namespace pondrix {

/// An argument of a hit that the caller may leave out.
using AnalyticsText = std::optional<std::string>;

/// One analytics service. The analytics wrapper owns its backend.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    /// Whether the service exists on this device; when false no other call is made.
    virtual bool isSupported() const = 0;
    /// Starts the service with the game's tracking id (in the service's own format).
    virtual void start(const std::string& trackingId) = 0;
    /// Sends an event hit.
    virtual void event(const AnalyticsText& category, const AnalyticsText& action,
                       const AnalyticsText& label, std::optional<double> value,
                       const AnalyticsText& extraParams) = 0;
    /// Sends a screen view.
    virtual void screenView(const std::string& screenName, const AnalyticsText& extraParams) = 0;
    /// Sends a social hit.
    virtual void social(const AnalyticsText& network, const AnalyticsText& action,
                        const AnalyticsText& target, const AnalyticsText& extraParams) = 0;
};

}  // namespace pondrix
