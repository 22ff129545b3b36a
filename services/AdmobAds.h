#pragma once
// Rewarded video through AdMob: one video loaded per run, half a second after the SDK starts.

#include "engine/TaskScope.h"
#include "services/RewardedVideoAdapter.h"
#include "services/ServiceSettings.h"

namespace pondrix {

/// The AdMob adapter. The tweener outlives it.
class AdmobAds : public RewardedVideoAdapter {
public:
    /// The wait (seconds) between starting the SDK and loading the video.
    static constexpr double kLoadDelay = 0.5;

    /// Keeps the backend and the ad unit ids; nothing starts until initialize.
    AdmobAds(std::unique_ptr<RewardedVideoBackend> backend, const ServiceSettings& settings,
             bool testMode, px::Tweener& tweens);
    /// Starts the SDK with the start-up unit when "admob" is chosen, then loads the video.
    void initialize(const std::optional<std::string>& chosenNetwork) override;

private:
    std::string startupUnit_, rewardedUnit_;
    px::TaskScope tasks_;
};

}  // namespace pondrix
