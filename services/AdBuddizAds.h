#pragma once
// Rewarded video through AdBuddiz: a failed fetch is tried again ten seconds later, four
// attempts in a row at most.

#include "engine/TaskScope.h"
#include "services/RewardedVideoAdapter.h"
#include "services/ServiceSettings.h"

namespace pondrix {

/// The AdBuddiz adapter. The tweener outlives it.
class AdBuddizAds : public RewardedVideoAdapter {
public:
    /// Consecutive failed fetches after which no further fetch is made.
    static constexpr int kMostFailures = 4;
    /// The wait (seconds) before fetching again after a failure.
    static constexpr double kRetryDelay = 10.0;

    /// Keeps the backend and the publisher key; nothing starts until initialize.
    AdBuddizAds(std::unique_ptr<RewardedVideoBackend> backend, const ServiceSettings& settings,
                bool testMode, px::Tweener& tweens);
    /// Starts the SDK and fetches a video when "adbuddiz" is chosen.
    void initialize(const std::optional<std::string>& chosenNetwork) override;
    /// `created`: whether the SDK was started.
    bool created() const { return started(); }
    /// Consecutive failed fetches so far.
    int failedFetches() const { return failures_; }

private:
    std::string publisherKey_;
    int failures_ = 0;
    px::TaskScope tasks_;
};

}  // namespace pondrix
