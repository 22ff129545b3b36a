#pragma once
// The game binary run as its own process, for tests of how it ends: signals, kills, exit
// codes and what it leaves on disk.

#include <sys/types.h>

#include <string>
#include <vector>

namespace pondrix::testing {

/// One run of the game binary; killed with SIGKILL if it is still running when this goes.
class GameProcess {
public:
    /// Starts the binary with args; its stdout and stderr go to logPath.
    GameProcess(const std::vector<std::string>& args, const std::string& logPath);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Whether the process was started.
    bool started() const { return pid_ > 0; }
    /// Sends signal to the process while it runs.
    void signal(int signal);
    /// Waits at most limitMs of real time for the end; false when it is still running.
    bool waitForExit(double limitMs);
    /// The wait status of the ended process (as waitpid gives it).
    int status() const { return status_; }
    /// What the process printed so far.
    std::string log() const;

    /// The game binary these tests run.
    static std::string binary();
    /// Waits at most limitMs of real time for path to exist; false otherwise.
    static bool waitForFile(const std::string& path, double limitMs);

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string logPath_;
};

}  // namespace pondrix::testing
