#pragma once
// The repeating reminder that a new daily hint waits, built from the remote settings or the
// built-in configuration, and the reward when the game is opened from it. Does nothing where
// the notification service is missing.

#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "engine/Signal.h"
#include "engine/TaskScope.h"
#include "services/NotificationBackend.h"
#include "services/ServiceEvent.h"

namespace pondrix {

/// The local-notification adapter. It owns its backend; the tweener (and its loop) and
/// whoever listens to its signals outlive it.
class LocalNotifications {
public:
    /// The text of the built-in configuration's notification.
    static constexpr const char* kBuiltInText = "New hint available, open the game to get it!";
    /// The extra name of the game's one notification.
    static constexpr const char* kName = "notification 0";
    /// Resumes this close to the last one handled (ms) are ignored.
    static constexpr double kResumeGapMs = 1000;
    /// The wait (seconds) between a resume and its reward.
    static constexpr double kRewardDelay = 3.0;

    /// Listens for resumes and cancels everything pending: every start begins with none.
    /// notificationsOn reads the player's switch; playerId labels the events.
    LocalNotifications(std::unique_ptr<NotificationBackend> backend, px::Tweener& tweens,
                       std::function<bool()> notificationsOn,
                       std::function<std::string()> playerId);

    /// Whether the service exists on this device.
    bool isSupported() const { return supported_; }
    /// Starts the schedule again from a configuration element (the remote settings'
    /// `local_notifications`, possibly a null node), or from the built-in configuration when
    /// none is given. Nothing happens where the service is missing or notifications are off.
    void init(std::optional<pugi::xml_node> config = std::nullopt);
    /// Removes every scheduled notification of the game.
    void cancelAllLocalNotifications();

    /// The game was opened from its notification: the daily-hint check is due.
    px::Signal<>& onRewardFromNotification() { return reward_; }
    /// A server record to send, by its action ("RESUMED").
    px::Signal<const std::string&>& onRecord() { return record_; }
    /// Analytics events to send.
    px::Signal<const ServiceEvent&>& onEvent() { return event_; }

private:
    void resumed(const std::string& name);
    /// Runs one call into the service; a failure is reported and the game goes on.
    void guarded(const std::function<void()>& call);
    std::string playerId() const { return playerId_ ? playerId_() : std::string(); }

    std::unique_ptr<NotificationBackend> backend_;
    px::EventLoop& loop_;
    px::TaskScope tasks_;
    std::function<bool()> notificationsOn_;
    std::function<std::string()> playerId_;
    bool supported_ = false;
    double lastHandledMs_;
    pugi::xml_document builtIn_;
    pugi::xml_document current_;
    px::Signal<> reward_;
    px::Signal<const std::string&> record_;
    px::Signal<const ServiceEvent&> event_;
};

}  // namespace pondrix
