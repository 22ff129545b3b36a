#pragma once
// Backends of the outside services for tests: each records the calls made to it and can
// report what its service would ("video watched", "share dialog ended", "resumed from
// notification").

#include <stdexcept>
#include <string>
#include <vector>

#include "services/NotificationBackend.h"
#include "services/RewardedVideoBackend.h"
#include "services/ShareBackend.h"

namespace pondrix::testing {

/// A sharing service that records its calls.
class TestShareBackend : public ShareBackend {
public:
    explicit TestShareBackend(bool supported = true) : supported_(supported) {}
    bool isSupported() const override { return supported_; }
    bool supportsGenericShare() const override { return true; }
    bool supportsFacebook() const override { return true; }
    void startFacebook(const std::string& appId) override { calls.push_back("facebook " + appId); }
    void share(const std::string& subject, const std::string& message) override {
        calls.push_back("share " + subject + " | " + message);
    }
    void shareImage(const std::string& subject, const std::string& message,
                    const px::Picture& picture, int width, int height) override {
        calls.push_back("image " + subject + " | " + message + " | " + std::to_string(width) + "x" +
                        std::to_string(height));
        lastPicture = picture;
    }
    void openPage(const std::string& address) override { calls.push_back("page " + address); }
    void invite(const std::string& link, const std::string& picture) override {
        calls.push_back("invite " + link + " " + picture);
    }
    /// The share dialog of a picture ends.
    void endShareDialog() { shareDialogEnded_.emit(); }
    /// The invitation ends.
    void endInvite(InviteOutcome outcome) { inviteOutcome_.emit(outcome); }

    std::vector<std::string> calls;  ///< every call, in order
    px::Picture lastPicture;         ///< the picture shared last

private:
    bool supported_;
};

/// A notification service that records its calls and can fail.
class TestNotificationBackend : public NotificationBackend {
public:
    explicit TestNotificationBackend(bool supported = true) : supported_(supported) {}
    bool isSupported() const override { return supported_; }
    void schedule(const ScheduledNotification& n) override {
        if (failing) throw std::runtime_error("service refused");
        scheduled.push_back(n);
    }
    void cancelAll() override {
        if (failing) throw std::runtime_error("service refused");
        ++cancels;
        scheduled.clear();
    }
    /// The game is resumed from the notification of this name.
    void resumeFrom(const std::string& name) { resumed_.emit(name); }

    std::vector<ScheduledNotification> scheduled;  ///< what is scheduled now
    int cancels = 0;                               ///< how often everything was cancelled
    bool failing = false;                          ///< every call throws

private:
    bool supported_;
};

/// An advertising SDK that records its calls.
class TestRewardedVideoBackend : public RewardedVideoBackend {
public:
    explicit TestRewardedVideoBackend(bool supported = true) : supported_(supported) {}
    bool isSupported() const override { return supported_; }
    void start(const RewardedVideoStart& options) override {
        calls.push_back("start " + options.key);
        started = options;
    }
    void load(const std::string& unit) override { calls.push_back("load " + unit); }
    bool isReady() const override { return ready; }
    void show() override { calls.push_back("show"); }
    /// The video was watched to its end.
    void watchVideo() { watched_.emit(); }
    /// The video was left before its end.
    void leaveVideo() { notWatched_.emit(); }
    /// A load ends well or badly.
    void finishLoad() {
        ready = true;
        loaded_.emit();
    }
    void failLoad() { loadFailed_.emit("no fill"); }

    std::vector<std::string> calls;  ///< every call, in order
    RewardedVideoStart started;      ///< how it was started last
    bool ready = false;              ///< a video is ready

private:
    bool supported_;
};

}  // namespace pondrix::testing
