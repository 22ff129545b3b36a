/*
 * Runs the real server binary as a child process and talks to it through a pipe, a log file and
 * signals. The constructor forks, sends the child's stdout into the pipe and its stderr into the
 * log, then reads until the line with the port appears, the pipe ends or 20 seconds pass. After
 * that the process id carries the state: signal(), wait() and the destructor act only while it is
 * positive.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "ServerTestSupport.h"

namespace pondrix::server::test {

ServerProcess::ServerProcess(const std::vector<std::string>& arguments) {
    logPath_ = std::filesystem::temp_directory_path() / ("pondrix-server-log-" + uniqueSuffix());
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        const int err = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0) dup2(err, 2);
        ::close(out[0]);
        std::vector<std::string> args{PONDRIX_SERVER_BINARY};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit leaves without running the exit handlers copied from
        // the test process.
        _exit(127);
    }
    ::close(out[1]);
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) continue;
        char c = 0;
        // No byte means that the child closed its output, usually by ending, so a failed start is
        // noticed early and the port stays -1.
        if (::read(out[0], &c, 1) != 1) break;
        if (c != '\n') {
            line += c;
            continue;
        }
        // The last colon is taken because the port ends the line.
        const auto at = line.rfind(':');
        if (line.find("listening on") != std::string::npos && at != std::string::npos) {
            port_ = std::atoi(line.c_str() + at + 1);
            break;
        }
        line.clear();
    }
    ::close(out[0]);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    std::filesystem::remove(logPath_, ec);
}

void ServerProcess::signal(int sig) {
    if (pid_ > 0) ::kill(pid_, sig);
}

int ServerProcess::wait(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pid_ > 0) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            // Once reaped, the id may go to another process, so it is forgotten and neither
            // signal() nor the destructor can hit a stranger.
            pid_ = -1;
            return status;
        }
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

std::string ServerProcess::log() const {
    std::ifstream in(logPath_);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace pondrix::server::test
