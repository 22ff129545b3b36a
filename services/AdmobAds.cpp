/*
 * Starts the SDK when its network is chosen, passes on watched videos and books a single delayed
 * load.
 */
#include "services/AdmobAds.h"

namespace pondrix {

AdmobAds::AdmobAds(std::unique_ptr<RewardedVideoBackend> backend, const ServiceSettings& settings,
                   bool testMode, px::Tweener& tweens)
    : RewardedVideoAdapter("admob", std::move(backend), testMode),
      startupUnit_(settings.admobStartupUnit),
      rewardedUnit_(settings.admobRewardedUnit),
      tasks_(tweens) {}

void AdmobAds::initialize(const std::optional<std::string>& chosenNetwork) {
    if (!shouldStart(chosenNetwork)) return;
    started_ = true;
    // A test build registers this device as a test device.
    RewardedVideoStart options;
    // The start-up unit serves as the SDK's key; the rewarded unit is used only by the load below.
    options.key = startupUnit_;
    options.testMode = testMode_;
    backend_->start(options);
    backend_->onWatched().connect([this] { complete_.emit(); });
    // initialize returns before this load happens.
    tasks_.after(kLoadDelay, [this] { backend_->load(rewardedUnit_); });
}

}  // namespace pondrix
