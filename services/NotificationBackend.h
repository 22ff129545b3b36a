#pragma once
// What the local-notification adapter asks of a notification service: whether it exists,
// scheduling one repeating notification, cancelling all of the game's, and the news that the
// game was opened from one. A call that fails throws; the adapter reports it and goes on.

#include <string>

#include "engine/Signal.h"

namespace pondrix {

/// One repeating notification.
struct ScheduledNotification {
    int id = 0;                 ///< the game's number for it
    double firstAfterDays = 1;  ///< days from scheduling to its first showing
    double repeatDays = 1;      ///< days between showings
    std::string title;          ///< "Pondrix!"
    std::string message;        ///< the configuration's text
    std::string further;        ///< a further text, empty
    std::string name;           ///< the extra data's name, such as "notification 0"
    bool operator==(const ScheduledNotification&) const = default;
};

/// One notification service. The adapter owns its backend.
class NotificationBackend {
public:
    virtual ~NotificationBackend() = default;
    /// Whether the service exists on this device; when false no other call is made.
    virtual bool isSupported() const = 0;
    /// Schedules a notification (throws on failure).
    virtual void schedule(const ScheduledNotification& notification) = 0;
    /// Removes every scheduled notification of the game (throws on failure).
    virtual void cancelAll() = 0;
    /// The game was opened from a notification, with its extra data's name.
    px::Signal<const std::string&>& onResumed() { return resumed_; }

protected:
    px::Signal<const std::string&> resumed_;
};

}  // namespace pondrix
