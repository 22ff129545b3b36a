/*
 * Starts the SDK when its network is chosen, fetches a video and repeats a failed fetch after a
 * pause. The backend's callbacks share failures_, which a loaded video sets back to 0.
 */
#include "services/AdBuddizAds.h"

#include "engine/Log.h"

namespace pondrix {

AdBuddizAds::AdBuddizAds(std::unique_ptr<RewardedVideoBackend> backend,
                         const ServiceSettings& settings, bool testMode, px::Tweener& tweens)
    : RewardedVideoAdapter("adbuddiz", std::move(backend), testMode),
      publisherKey_(settings.adbuddizKey),
      tasks_(tweens) {}

void AdBuddizAds::initialize(const std::optional<std::string>& chosenNetwork) {
    if (!shouldStart(chosenNetwork)) return;
    started_ = true;
    RewardedVideoStart options;
    options.key = publisherKey_;
    options.testMode = testMode_;
    options.verboseLog = true;
    backend_->start(options);
    backend_->onLoaded().connect([this] { failures_ = 0; });
    backend_->onLoadFailed().connect([this](const std::string& reason) {
        ++failures_;
        px::logLine("adbuddiz: fetch " + std::to_string(failures_) + " failed: " + reason);
        // Failures 1, 2 and 3 each book another fetch; the fourth books none, which ends the row.
        if (failures_ < kMostFailures) tasks_.after(kRetryDelay, [this] { backend_->load(""); });
    });
    // A video left before its end earns nothing.
    backend_->onWatched().connect([this] { complete_.emit(); });
    // Comes after the connections, so even an immediate outcome finds its handler.
    backend_->load("");
}

}  // namespace pondrix
