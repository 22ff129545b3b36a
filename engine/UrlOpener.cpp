#include "engine/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace px {
namespace {

bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// For the log only: a refused address may hold bytes that would garble the line.
std::string printable(const std::string& s) {
    std::string out = s.substr(0, 200);
    for (char& c : out) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return out;
}

}  // namespace

UrlOpener::UrlOpener(bool enabled, std::string program)
    : enabled_(enabled), program_(std::move(program)) {}

UrlOpener::~UrlOpener() {
    reapFinished();
}

bool UrlOpener::acceptable(const std::string& url) {
    constexpr std::size_t kMaxLength = 4096;
    if (url.size() > kMaxLength) return false;
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (!clean) return false;
    for (std::string_view scheme : {"http://", "https://", "mailto:", "market:"}) {
        if (startsWithNoCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

bool UrlOpener::open(const std::string& url) {
    reapFinished();
    if (!acceptable(url)) {
        logLine("open URL refused (only http, https, mailto and market addresses): " +
                printable(url));
        return false;
    }
    if (!enabled_) {
        logLine("open URL: " + url);
        opened_.emit(url);
        return true;
    }
    // An argument vector, never a shell command line: the address cannot become a command.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        logLine("open URL: cannot start " + program_ + ": " + std::strerror(err));
        return false;
    }
    children_.push_back(pid);
    opened_.emit(url);
    return true;
}

void UrlOpener::reapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;
    });
}

}  // namespace px
