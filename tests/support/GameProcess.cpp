/*
 * Starts the game binary with its output sent to a log, then follows it by process id until its
 * end has been collected. Once waitForExit has the status, ended_ stops signal() and the
 * destructor from using the id, which the system may by then have given to another process.
 */
#include "tests/support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace pondrix::testing {

GameProcess::GameProcess(const std::vector<std::string>& args, const std::string& logPath)
    : logPath_(logPath) {
    std::vector<std::string> all{binary()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of all, which must stay unchanged until the spawn
    // returns.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Runs after descriptor 1 is opened on the log, so stderr joins stdout there; in the other
    // order it would keep the parent's stdout.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGKILL);
        // The kill alone would leave a zombie; waiting collects it.
        waitpid(pid_, &status_, 0);
    }
}

void GameProcess::signal(int signal) {
    if (pid_ > 0 && !ended_) ::kill(pid_, signal);
}

bool GameProcess::waitForExit(double limitMs) {
    if (pid_ <= 0) return false;
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::microseconds(static_cast<long long>(limitMs * 1000));
    while (!ended_) {
        // WNOHANG returns 0 while the process runs, so the loop can check its limit between polls
        // 5 ms apart.
        const pid_t r = waitpid(pid_, &status_, WNOHANG);
        if (r == pid_) {
            ended_ = true;
            break;
        }
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string GameProcess::log() const {
    std::ifstream in(logPath_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string GameProcess::binary() {
    return PONDRIX_BINARY;
}

bool GameProcess::waitForFile(const std::string& path, double limitMs) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::microseconds(static_cast<long long>(limitMs * 1000));
    std::error_code ec;
    // With an error code, a path that cannot be checked counts as not there yet, and the wait goes
    // on.
    while (!std::filesystem::exists(path, ec)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace pondrix::testing
