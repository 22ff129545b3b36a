/*
 * Starts a desktop program on a checked address or file path and keeps the child's process id
 * until it has exited. open and openFile each check their text, then log it when disabled or hand
 * it to launch, and emit the signal only once that has succeeded. launch does not wait for the
 * child, so ids gather in children_ until reapFinished, called on entry to all three and from the
 * destructor, collects those that have ended.
 */
#include "engine/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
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
    // Bytes from 0x80 up pass; without the cast they could be negative chars and be refused as if
    // below 0x20.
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
    if (!launch({program_, url})) return false;
    opened_.emit(url);
    return true;
}

bool UrlOpener::openFile(const std::string& path) {
    reapFinished();
    // Spaces are allowed here, unlike in an address: the path travels as one argument, so they
    // cannot split it.
    const bool clean = std::none_of(path.begin(), path.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    if (path.empty() || path[0] != '/' || !clean) {
        logLine("open file refused (only absolute paths): " + printable(path));
        return false;
    }
    if (!enabled_) {
        logLine("open file: " + path);
        opened_.emit(path);
        return true;
    }
    if (!launch({program_, path})) return false;
    opened_.emit(path);
    return true;
}

bool UrlOpener::launch(const std::vector<std::string>& args) {
    reapFinished();
    if (args.empty()) return false;
    if (!enabled_) {
        std::string line = "launch:";
        for (const std::string& a : args) line += " " + printable(a);
        logLine(line);
        return true;
    }
    // An argument vector, never a shell command line: no argument can become a command.
    std::vector<std::string> copies = args;
    // The spawn call wants writable char pointers, so these point into copies, which must not
    // change until it returns.
    std::vector<char*> argv;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int err = posix_spawnp(&pid, copies[0].c_str(), nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        logLine("launch: cannot start " + args[0] + ": " + std::strerror(err));
        return false;
    }
    children_.push_back(pid);
    return true;
}

bool UrlOpener::onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path || program.empty() || program.find('/') != std::string::npos) return false;
    std::string dirs = path;
    std::size_t from = 0;
    // For /bin:/usr/bin (13 bytes) the entries start at 0 and 5, then from becomes 14 and the loop
    // ends. Empty entries are skipped by the to > from test.
    while (from <= dirs.size()) {
        std::size_t to = dirs.find(':', from);
        if (to == std::string::npos) to = dirs.size();
        const std::string candidate = dirs.substr(from, to - from) + "/" + program;
        if (to > from && access(candidate.c_str(), X_OK) == 0) return true;
        from = to + 1;
    }
    return false;
}

void UrlOpener::reapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // A child still running gives 0 and is kept; an error drops the id too, so one that can no
        // longer be waited for does not linger.
        return r == pid || r < 0;
    });
}

}  // namespace px
