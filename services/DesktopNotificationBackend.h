#pragma once
// Local notifications on a desktop. A desktop cannot wake a closed game, so the schedule is
// kept in a file of the data folder (a later start can tell a reminder came due meanwhile),
// and a reminder that comes due while the game runs is shown through the desktop's
// notification service. A launcher (or a test) that starts the game as opened from a
// notification names it on the command line. Headless, nothing is shown: it is logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/EventLoop.h"
#include "engine/Timer.h"
#include "services/NotificationBackend.h"

namespace px {
class UrlOpener;
}

namespace pondrix {

/// The desktop's notification service. The loop and the opener outlive it.
class DesktopNotificationBackend : public NotificationBackend {
public:
    /// How the backend runs.
    struct Options {
        std::string scheduleFile;               ///< where the schedule is kept
        bool headless = false;                  ///< log instead of showing
        std::optional<std::string> openedFrom;  ///< the notification the game was opened from
        double checkEverySec = 60;              ///< how often due reminders are looked for
    };

    /// Reads the schedule kept by the last run; reports openedFrom on the next frame.
    DesktopNotificationBackend(px::EventLoop& loop, px::UrlOpener& urls, Options options);
    ~DesktopNotificationBackend() override;

    /// Headless always; in a window when the desktop's notification service (notify-send and
    /// a session bus) is present.
    bool isSupported() const override;
    /// Keeps the notification in the schedule file.
    void schedule(const ScheduledNotification& notification) override;
    /// Empties the schedule file.
    void cancelAll() override;

    /// Whether the schedule kept by the last run had a reminder due when this run started.
    bool reminderWasDue() const { return dueAtStart_; }
    /// The reminder kept in the schedule and when it comes due (ms since the epoch).
    struct Entry {
        ScheduledNotification notification;  ///< what is shown
        std::int64_t dueMs = 0;              ///< its next showing
    };
    /// The schedule as it stands.
    const std::optional<Entry>& scheduled() const { return entry_; }
    /// Shows every reminder that has come due by now (the timer calls it).
    void showDue();

private:
    void read();
    void write() const;

    px::EventLoop& loop_;
    px::UrlOpener& urls_;
    Options options_;
    std::optional<Entry> entry_;
    bool dueAtStart_ = false;
    std::unique_ptr<px::Timer> timer_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pondrix
