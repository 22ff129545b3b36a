#pragma once
// What a rewarded-video adapter asks of its advertising SDK: whether it exists, starting it,
// loading and showing one rewarded video, and the SDK's news. Each network and platform gives
// its own backend; news arrives later through the signals, on the loop thread.

#include <string>
#include <vector>

#include "engine/Signal.h"

namespace pondrix {

/// How an advertising SDK starts.
struct RewardedVideoStart {
    std::string key;                            ///< the app key, publisher key or start-up unit
    bool testMode = false;                      ///< the network's test mode (a test build)
    bool verboseLog = false;                    ///< log at information level
    bool locationCheck = true;                  ///< the SDK's location permission check
    std::vector<std::string> disabledNetworks;  ///< networks switched off inside the SDK
    bool operator==(const RewardedVideoStart&) const = default;
};

/// One advertising SDK. Its adapter owns it.
class RewardedVideoBackend {
public:
    virtual ~RewardedVideoBackend() = default;
    /// Whether the SDK exists on this device; when false no other call is made.
    virtual bool isSupported() const = 0;
    /// Starts the SDK.
    virtual void start(const RewardedVideoStart& options) = 0;
    /// Loads (fetches) a rewarded video for unit (empty where the SDK has one kind only).
    virtual void load(const std::string& unit) = 0;
    /// Whether a rewarded video is ready to show.
    virtual bool isReady() const = 0;
    /// Shows the ready video.
    virtual void show() = 0;

    /// A video has loaded.
    px::Signal<>& onLoaded() { return loaded_; }
    /// A load failed, with a reason for the log.
    px::Signal<const std::string&>& onLoadFailed() { return loadFailed_; }
    /// The player watched a video to its end.
    px::Signal<>& onWatched() { return watched_; }
    /// The player left a video before its end.
    px::Signal<>& onNotWatched() { return notWatched_; }

protected:
    px::Signal<> loaded_;
    px::Signal<const std::string&> loadFailed_;
    px::Signal<> watched_;
    px::Signal<> notWatched_;
};

/// The desktop's advertising SDKs: no network exists there.
class UnsupportedRewardedVideo : public RewardedVideoBackend {
public:
    /// Always false.
    bool isSupported() const override { return false; }
    /// Never called.
    void start(const RewardedVideoStart&) override {}
    /// Never called.
    void load(const std::string&) override {}
    /// Never ready.
    bool isReady() const override { return false; }
    /// Never called.
    void show() override {}
};

}  // namespace pondrix
