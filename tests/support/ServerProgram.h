#pragma once
// The game's own server run as its own program on a free loopback port, for tests that talk
// to the real thing.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace pondrix::testing {

// pondrix-server as its own program, killed at the end; port() is -1 when it did not start.
class ServerProgram {
public:
    explicit ServerProgram(std::vector<std::string> arguments) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            ::close(out[0]);
            arguments.insert(arguments.begin(), PONDRIX_SERVER_BINARY);
            std::vector<char*> argv;
            for (std::string& a : arguments) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        ::close(out[1]);
        // Its first line names the port: "... listening on 127.0.0.1:PORT".
        std::string line;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 200) <= 0) continue;
            char c = 0;
            if (::read(out[0], &c, 1) != 1) break;
            if (c != '\n') {
                line += c;
            } else if (line.find("listening on") != std::string::npos) {
                port_ = std::atoi(line.c_str() + line.rfind(':') + 1);
                break;
            } else {
                line.clear();
            }
        }
        ::close(out[0]);
    }
    ~ServerProgram() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = -1;
};

}  // namespace pondrix::testing
