#pragma once
// Rewarded video through Appodeal, with some of its inner networks switched off.

#include "services/RewardedVideoAdapter.h"
#include "services/ServiceSettings.h"

namespace pondrix {

/// The Appodeal adapter.
class AppodealSDK : public RewardedVideoAdapter {
public:
    /// The networks always switched off inside the SDK.
    static constexpr const char* kAlwaysDisabled[] = {"mailru", "chartboost", "facebook", "tapjoy"};

    /// Keeps the backend and the app key; nothing starts until initialize.
    AppodealSDK(std::unique_ptr<RewardedVideoBackend> backend, const ServiceSettings& settings,
                bool testMode);
    /// The names switched off beyond the four: the remote setting's text split at ",".
    void setExcludedNetworks(const std::string& commaSeparated) { excluded_ = commaSeparated; }
    /// Starts the SDK for rewarded video when "appodeal" is chosen.
    void initialize(const std::optional<std::string>& chosenNetwork) override;

private:
    std::string appKey_;
    std::string excluded_;
};

}  // namespace pondrix
