/*
 * Each frame is timed by calling beginFrame, workDone and endFrame in that order; endFrame turns
 * the stored times into a record and takes the labels gathered so far. Nothing reaches the disk
 * until write.
 */
#include "engine/FrameLog.h"

#include <chrono>
#include <cstdio>

#include "engine/Log.h"

namespace px {

FrameLog::FrameLog(std::string path) : path_(std::move(path)) {
    // Room for 4096 frames, about 68 seconds at 60 a second, before the vector must grow and move
    // its records.
    frames_.reserve(4096);
}

std::int64_t FrameLog::nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void FrameLog::beginFrame() {
    begunAt_ = nowMicros();
}

void FrameLog::workDone(bool drawn) {
    workDoneAt_ = nowMicros();
    drawn_ = drawn;
}

void FrameLog::endFrame() {
    const std::int64_t now = nowMicros();
    // With work begun at 1000000, done at 1004500 and shown at 1016700, this stores 4.5 ms of work
    // and 12.2 ms of showing.
    frames_.push_back({now, static_cast<double>(workDoneAt_ - begunAt_) / 1000.0,
                       static_cast<double>(now - workDoneAt_) / 1000.0, drawn_, pending_});
    pending_.clear();
}

void FrameLog::note(const std::string& label) {
    pending_ += (pending_.empty() ? "" : " ") + label;
}

void FrameLog::mark(const std::string& label, std::int64_t atMicros) {
    marks_.emplace_back(atMicros, label);
}

bool FrameLog::write() const {
    std::FILE* file = std::fopen(path_.c_str(), "w");
    bool ok = file != nullptr;
    if (ok) {
        for (const auto& [at, label] : marks_)
            std::fprintf(file, "# at %lld %s\n", static_cast<long long>(at), label.c_str());
        std::fputs("# shown_at_us work_ms show_ms drawn labels\n", file);
        for (const Frame& f : frames_)
            std::fprintf(file, "%lld %.3f %.3f %d %s\n", static_cast<long long>(f.shownAt),
                         f.workMs, f.showMs, f.drawn ? 1 : 0, f.labels.c_str());
        // Labels noted after the last endFrame have no frame to join, so they get a row of their
        // own with zero times.
        if (!pending_.empty())
            std::fprintf(file, "%lld 0 0 0 %s\n", static_cast<long long>(nowMicros()),
                         pending_.c_str());
        // Buffered text may only reach the file here, so a full disk can first show up as a failed
        // close.
        ok = std::fclose(file) == 0;
    }
    if (!ok) logLine("frame log: cannot write " + path_);
    return ok;
}

}  // namespace px
