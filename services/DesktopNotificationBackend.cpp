/*
 * Holds at most one reminder in entry_ and mirrors it in a one-line file of tab-separated fields,
 * so it outlasts the run. The constructor reads that file and starts a timer, whose ticks call
 * showDue to show a due reminder and move it to its next time. Scheduling, cancelling and showing
 * each change entry_ first and then rewrite the whole file.
 */
#include "services/DesktopNotificationBackend.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/UrlOpener.h"

namespace pondrix {

namespace {
constexpr double kDayMs = 24.0 * 3600 * 1000;

// One field of the schedule line: tabs and line ends would break the line apart.
std::string field(std::string s) {
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}
}  // namespace

DesktopNotificationBackend::DesktopNotificationBackend(px::EventLoop& loop, px::UrlOpener& urls,
                                                       Options options)
    : loop_(loop), urls_(urls), options_(std::move(options)) {
    // A run killed while it wrote the schedule leaves its temporary file behind.
    const std::filesystem::path schedule(options_.scheduleFile);
    const std::string name = schedule.filename().string();
    px::removeStaleTemporaries(schedule.parent_path().string(),
                               [&name](std::string_view file) { return file == name; });
    read();
    // Checked before the timer starts, because showDue moves dueMs on and the missed time could
    // then no longer be seen. The reminder itself is left for the first tick.
    if (entry_ && entry_->dueMs <= loop_.wallClockMs()) {
        dueAtStart_ = true;
        px::logLine("notifications: a reminder came due while the game was closed");
    }
    timer_ = std::make_unique<px::Timer>(loop_, options_.checkEverySec);
    timer_->onTick = [this] { showDue(); };
    timer_->start();
    if (options_.openedFrom) {
        // Posted rather than emitted here, since nobody can connect to resumed_ until the
        // constructor has returned. The weak pointer expires with this object, so a call that
        // comes too late touches nothing.
        loop_.post([this, alive = std::weak_ptr<int>(alive_)] {
            if (alive.expired()) return;
            px::logLine("notifications: opened from \"" + *options_.openedFrom + "\"");
            resumed_.emit(*options_.openedFrom);
        });
    }
}

DesktopNotificationBackend::~DesktopNotificationBackend() = default;

bool DesktopNotificationBackend::isSupported() const {
    if (options_.headless) return true;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus && px::UrlOpener::onPath("notify-send");
}

void DesktopNotificationBackend::schedule(const ScheduledNotification& n) {
    // Replaces any earlier reminder. A firstAfterDays of 0.5 comes due 43,200,000 ms from now.
    entry_ = Entry{n, loop_.wallClockMs() + static_cast<std::int64_t>(n.firstAfterDays * kDayMs)};
    px::logLine("notifications: \"" + n.message + "\" every " + std::to_string(n.repeatDays) +
                " days, first in " + std::to_string(n.firstAfterDays) + " days");
    write();
}

void DesktopNotificationBackend::cancelAll() {
    entry_.reset();
    write();
}

// A daily reminder due Monday at 10:00 and first checked Thursday at 12:00 is shown once, then
// dueMs steps over Tuesday, Wednesday and Thursday to Friday at 10:00. The interval is at least an
// hour, so a repeatDays of 0 still moves dueMs forward and the loop ends.
void DesktopNotificationBackend::showDue() {
    if (!entry_) return;
    const std::int64_t now = loop_.wallClockMs();
    if (entry_->dueMs > now) return;
    const ScheduledNotification& n = entry_->notification;
    if (options_.headless)
        px::logLine("notifications: would show \"" + n.title + "\" \"" + n.message + "\"");
    else
        urls_.launch({"notify-send", "--app-name=Pondrix", n.title, n.message});
    // One showing for every missed interval is enough: the next comes an interval on.
    const auto repeat = static_cast<std::int64_t>(std::max(n.repeatDays, 1.0 / 24) * kDayMs);
    while (entry_->dueMs <= now) entry_->dueMs += repeat;
    write();
}

void DesktopNotificationBackend::read() {
    std::ifstream in(options_.scheduleFile);
    std::string line;
    if (!in || !std::getline(in, line)) return;
    // Split by hand: a last field may be empty.
    std::vector<std::string> parts(1);
    for (char ch : line) {
        if (ch == '\t')
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    // The six tabs that write puts in give seven parts, even when the last field is empty.
    if (parts.size() != 7) {
        px::logLine("notifications: the schedule in " + options_.scheduleFile +
                    " is damaged; starting without it");
        return;
    }
    try {
        // Filled apart from entry_ and assigned only once every number has parsed, so a damaged
        // line leaves no half-read reminder.
        Entry e;
        e.notification.id = std::stoi(parts[0]);
        e.dueMs = std::stoll(parts[1]);
        e.notification.repeatDays = std::stod(parts[2]);
        e.notification.name = parts[3];
        e.notification.title = parts[4];
        e.notification.message = parts[5];
        e.notification.further = parts[6];
        entry_ = e;
    } catch (const std::exception&) {
        px::logLine("notifications: the schedule in " + options_.scheduleFile +
                    " is damaged; starting without it");
    }
}

// The field order has to match read. Without a reminder the file becomes empty, which read takes
// as no schedule and not as damage. A failed replacement throws; LocalNotifications catches that
// around its own calls.
void DesktopNotificationBackend::write() const {
    std::string text;
    if (entry_) {
        const ScheduledNotification& n = entry_->notification;
        text = std::to_string(n.id) + "\t" + std::to_string(entry_->dueMs) + "\t" +
               std::to_string(n.repeatDays) + "\t" + field(n.name) + "\t" + field(n.title) + "\t" +
               field(n.message) + "\t" + field(n.further) + "\n";
    }
    std::string error;
    if (!px::replaceFileAtomically(options_.scheduleFile, text, &error))
        throw std::runtime_error("cannot keep the schedule: " + error);
}

}  // namespace pondrix
