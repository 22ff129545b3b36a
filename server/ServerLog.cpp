#include "server/ServerLog.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace pondrix::server {

namespace {

// Lines gathered from every thread and written by one thread a few times a second, so a busy
// server spends no write call and no lock hand-over per request on its log.
class LogWriter {
public:
    LogWriter() : thread_([this] { run(); }) {}
    ~LogWriter() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    void add(const std::string& line) {
        std::lock_guard lock(mutex_);
        pending_ += line;
        if (pending_.size() >= kFlushBytes) wake_.notify_one();
    }

private:
    static constexpr std::size_t kFlushBytes = 64 * 1024;

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait_for(lock, std::chrono::milliseconds(50),
                           [&] { return stopping_ || pending_.size() >= kFlushBytes; });
            std::string out;
            out.swap(pending_);
            const bool last = stopping_;
            lock.unlock();
            if (!out.empty()) {
                std::fwrite(out.data(), 1, out.size(), stderr);
                std::fflush(stderr);
            }
            lock.lock();
            if (last && pending_.empty()) return;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    bool stopping_ = false;
    std::thread thread_;
};

LogWriter& writer() {
    static LogWriter w;  // written out to the end when the program exits
    return w;
}

}  // namespace

void logLine(std::string_view line) {
    std::string out;
    out.reserve(line.size() + 1);
    for (unsigned char c : line) {
        if (c < 0x20 || c == 0x7f) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02x", c);
            out += esc;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '\n';
    writer().add(out);
}

}  // namespace pondrix::server
