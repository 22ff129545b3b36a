#pragma once
// The server as its own program in a test: started with arguments, signalled, killed.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pondrix::server::test {

/// The server as its own program (build/pondrix-server), started with arguments.
class ServerProcess {
public:
    /// Starts it and waits for its "listening on" line; port() is -1 when it did not start.
    explicit ServerProcess(const std::vector<std::string>& arguments);
    /// Kills it (SIGKILL) if it still runs.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// The port it listens on.
    int port() const { return port_; }
    /// Sends a signal.
    void signal(int sig);
    /// Waits for the program to end; its exit status as from waitpid, or -1 on timeout.
    int wait(int timeoutMs);
    /// What it wrote to stderr so far.
    std::string log() const;

private:
    pid_t pid_ = -1;
    int port_ = -1;
    std::filesystem::path logPath_;
};

}  // namespace pondrix::server::test
