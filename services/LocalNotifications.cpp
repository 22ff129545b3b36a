/*
 * Keeps one repeating reminder scheduled and rewards the player for coming back through it. The
 * constructor clears what an earlier run scheduled, and init then schedules anew from the given
 * settings or the built-in ones. When the backend reports a resume, resumed filters it and emits
 * the reward after a delay. Backend calls go through guarded, so their exceptions end as a log
 * line and an event.
 */
#include "services/LocalNotifications.h"

#include <exception>

#include "engine/EventLoop.h"
#include "engine/Log.h"
#include "engine/Tweener.h"

namespace pondrix {

namespace {
constexpr double kStartGapMs = 5000;  // the last-handled time starts this long before creation
}

LocalNotifications::LocalNotifications(std::unique_ptr<NotificationBackend> backend,
                                       px::Tweener& tweens, std::function<bool()> notificationsOn,
                                       std::function<std::string()> playerId)
    : backend_(std::move(backend)),
      loop_(tweens.loop()),
      tasks_(tweens),
      notificationsOn_(std::move(notificationsOn)),
      playerId_(std::move(playerId)),
      lastHandledMs_(loop_.now() - kStartGapMs) {
    // Has the shape of the remote settings, so init reads both in the same way.
    auto root = builtIn_.append_child("local_notifications");
    root.append_child("active").text() = "true";
    auto n = root.append_child("notification");
    n.append_child("frequency_days").text() = "1";
    n.append_child("text").text() = kBuiltInText;

    guarded([this] {
        // supported_ stays false without a usable backend, or when the question itself throws;
        // init and cancelAllLocalNotifications then do nothing.
        if (!backend_ || !backend_->isSupported()) return;
        supported_ = true;
        backend_->onResumed().connect([this](const std::string& name) { resumed(name); });
        backend_->cancelAll();
    });
}

void LocalNotifications::guarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        px::logLine(std::string("notifications: ") + e.what());
        event_.emit(ServiceEvent{"Notifications", "Error - " + playerId(), e.what()});
    }
}

void LocalNotifications::init(std::optional<pugi::xml_node> config) {
    if (!supported_ || !(notificationsOn_ && notificationsOn_())) return;
    current_.reset();
    // The copy makes this object independent of the caller's document.
    current_.append_copy(config ? *config : builtIn_.document_element());
    pugi::xml_node root = current_.first_child();
    if (std::string(root.child("active").text().as_string()) != "true") return;
    guarded([this, root] {
        backend_->cancelAll();
        pugi::xml_node first = root.child("notification");
        // A missing or non-numeric interval reads as 0, which schedules nothing.
        const double days = first.child("frequency_days").text().as_double(0);
        // Written as a negation so that a NaN is turned away along with zero and negative values.
        if (!(days > 0)) return;
        // Only the first notification element is used. The first showing comes after one day
        // whatever the interval: with frequency_days 3 it is shown on day 1, then on days 4 and 7.
        backend_->schedule(ScheduledNotification{.id = 0,
                                                 .firstAfterDays = 1,
                                                 .repeatDays = days,
                                                 .title = "Pondrix!",
                                                 .message = first.child("text").text().as_string(),
                                                 .further = "",
                                                 .name = kName});
    });
}

void LocalNotifications::cancelAllLocalNotifications() {
    if (supported_) guarded([this] { backend_->cancelAll(); });
}

void LocalNotifications::resumed(const std::string& name) {
    guarded([&] {
        const double now = loop_.now();
        // A resume that follows the last handled one within the gap is ignored, so one return
        // reported twice earns a single reward.
        if (now - lastHandledMs_ <= kResumeGapMs) return;
        // Set before the name is checked, so a resume from another notification starts the gap as
        // well.
        lastHandledMs_ = now;
        if (name != kName) return;
        tasks_.after(kRewardDelay, [this] {
            reward_.emit();
            event_.emit(ServiceEvent{"Notifications", kName, playerId()});
            record_.emit("RESUMED");
        });
    });
}

}  // namespace pondrix
