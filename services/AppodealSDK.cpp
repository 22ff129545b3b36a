#include "services/AppodealSDK.h"

#include <sstream>

namespace pondrix {

AppodealSDK::AppodealSDK(std::unique_ptr<RewardedVideoBackend> backend,
                         const ServiceSettings& settings, bool testMode)
    : RewardedVideoAdapter("appodeal", std::move(backend), testMode),
      appKey_(settings.appodealKey) {}

void AppodealSDK::initialize(const std::optional<std::string>& chosenNetwork) {
    if (!shouldStart(chosenNetwork)) return;
    started_ = true;
    RewardedVideoStart options;
    options.key = appKey_;
    options.testMode = testMode_;
    options.locationCheck = false;
    for (const char* name : kAlwaysDisabled) options.disabledNetworks.emplace_back(name);
    // Each name as the setting gives it, the empty one of an empty setting included.
    if (!excluded_.empty()) {
        std::stringstream names(excluded_);
        std::string name;
        while (std::getline(names, name, ',')) options.disabledNetworks.push_back(name);
    }
    backend_->start(options);
    // Loaded, failed, shown and closed change nothing in the game.
    backend_->onWatched().connect([this] { complete_.emit(); });
}

}  // namespace pondrix
