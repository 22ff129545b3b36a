#pragma once
// What the three rewarded-video adapters share: the backend, the chosen network's check and
// the news that a video was watched, so the shell can dispatch to any of them alike.

#include <memory>
#include <optional>
#include <string>

#include "engine/Signal.h"
#include "services/RewardedVideoBackend.h"

namespace pondrix {

/// One network's rewarded video. It owns its backend; whoever listens outlives it.
class RewardedVideoAdapter {
public:
    virtual ~RewardedVideoAdapter() = default;
    RewardedVideoAdapter(const RewardedVideoAdapter&) = delete;
    RewardedVideoAdapter& operator=(const RewardedVideoAdapter&) = delete;

    /// The network's name in the remote settings' lists ("admob", "adbuddiz", "appodeal").
    const std::string& network() const { return network_; }
    /// Starts the SDK when this network is the chosen one and its SDK exists; once per run.
    virtual void initialize(const std::optional<std::string>& chosenNetwork) = 0;
    /// Whether a rewarded video is ready to show.
    virtual bool isRewardedAvailable() const;
    /// Shows the ready video; nothing when none is ready.
    virtual void showRewardedVideo();
    /// Whether the SDK was started.
    bool started() const { return started_; }

    /// The player watched a video to its end: the video hint is due.
    px::Signal<>& onRewardedVideoComplete() { return complete_; }

protected:
    /// Takes the backend; testMode starts the SDK in its test mode.
    RewardedVideoAdapter(std::string network, std::unique_ptr<RewardedVideoBackend> backend,
                         bool testMode);
    /// Whether initialize should start the SDK: the network is chosen and the SDK exists.
    bool shouldStart(const std::optional<std::string>& chosenNetwork) const;

    std::unique_ptr<RewardedVideoBackend> backend_;
    bool testMode_;
    bool started_ = false;
    px::Signal<> complete_;

private:
    std::string network_;
};

}  // namespace pondrix
