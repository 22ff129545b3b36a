/*
 * Holds the gating shared by the network adapters: whether to start, whether a video is ready and
 * showing it. These methods read started_ but don't set it, so an initialize override must do so
 * or no video becomes available.
 */
#include "services/RewardedVideoAdapter.h"

namespace pondrix {

// A null backend is replaced by the unsupported one, so later calls need no null check.
RewardedVideoAdapter::RewardedVideoAdapter(std::string network,
                                           std::unique_ptr<RewardedVideoBackend> backend,
                                           bool testMode)
    : backend_(backend ? std::move(backend) : std::make_unique<UnsupportedRewardedVideo>()),
      testMode_(testMode),
      network_(std::move(network)) {}

bool RewardedVideoAdapter::shouldStart(const std::optional<std::string>& chosenNetwork) const {
    return !started_ && chosenNetwork == network_ && backend_->isSupported();
}

bool RewardedVideoAdapter::isRewardedAvailable() const {
    return started_ && backend_->isReady();
}

void RewardedVideoAdapter::showRewardedVideo() {
    if (isRewardedAvailable()) backend_->show();
}

}  // namespace pondrix
