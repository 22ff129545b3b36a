#pragma once
// Opening an outside address (store pages, the game's social page, the support mail) in the
// desktop's browser or mail program.

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/Signal.h"

namespace px {

/// Hands web, mail and store addresses to the desktop's opener program.
class UrlOpener {
public:
    /// enabled false (headless runs) only logs "open URL: <url>". program is the opener
    /// started with the address as its one argument, found on PATH.
    explicit UrlOpener(bool enabled, std::string program = "xdg-open");
    /// Collects openers that have finished; ones still running are left to the system.
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    /// Opens url when it is acceptable(); returns whether it was opened (or, when disabled,
    /// logged). Every opened address is emitted by onOpened().
    bool open(const std::string& url);
    /// Whether url is an http, https, mailto or market address free of control characters
    /// and spaces.
    static bool acceptable(const std::string& url);
    /// Opens a file by its absolute path with the desktop's opener (a picture in the viewer);
    /// refuses relative paths and control characters. Emitted by onOpened() like an address.
    bool openFile(const std::string& path);
    /// Starts a desktop helper program (argv[0], found on PATH) with its arguments, never
    /// through a shell, and leaves it running; returns whether it started. Disabled, it only
    /// logs the command.
    bool launch(const std::vector<std::string>& argv);
    /// Whether a program of that name is found on PATH.
    static bool onPath(const std::string& program);
    /// Emits each address opened, for the headless runner and tests.
    Signal<const std::string&>& onOpened() { return opened_; }

private:
    void reapFinished();

    bool enabled_;
    std::string program_;
    std::vector<pid_t> children_;
    Signal<const std::string&> opened_;
};

}  // namespace px
