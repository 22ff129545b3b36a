#pragma once
// The requests of the system to end the game (SIGINT from a terminal, SIGTERM from a session
// or a service manager), caught so the game ends between frames, after writing what is
// waiting, instead of dying in the middle of a write.

#include <csignal>

namespace px {

/// Catches SIGINT and SIGTERM while it lives and puts the previous handlers back when it goes.
/// Only one is alive at a time. A second signal of the same kind ends the process at once, so
/// a game that hangs can still be stopped from the keyboard.
class StopSignals {
public:
    /// Installs the handlers; no signal has been received yet.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The number of the signal that asked the game to end, or 0.
    int received() const;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace px
