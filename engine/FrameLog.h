#pragma once
// A record of the window's frames for measuring: when each frame was shown, how long its
// work took and what happened in it, written out as text when the run ends.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace px {

/// Frame times of one run, kept in memory and written to a file at the end.
class FrameLog {
public:
    /// Records into memory; write() puts it into path.
    explicit FrameLog(std::string path);

    /// Marks the start of a frame's work.
    void beginFrame();
    /// Marks the end of the frame's own work, before it is shown; drawn says whether it drew
    /// anything.
    void workDone(bool drawn);
    /// Marks the moment the frame was shown.
    void endFrame();
    /// Attaches a label to the frame under way (or to the next one between frames).
    void note(const std::string& label);
    /// Records a moment that belongs to no frame (microseconds since the epoch), such as the
    /// one the game's clock counts from.
    void mark(const std::string& label, std::int64_t atMicros);
    /// Writes the moments as `# at MICROSECONDS LABEL` lines, then one line per frame: shown
    /// at (microseconds since the epoch), work and showing in ms, whether it drew, its labels.
    /// False (with a log line) when the file cannot be written.
    bool write() const;

    /// Microseconds since the epoch on the system clock, which other programs can compare.
    static std::int64_t nowMicros();

private:
    struct Frame {
        std::int64_t shownAt;
        double workMs, showMs;
        bool drawn;
        std::string labels;
    };
    std::string path_;
    std::vector<Frame> frames_;
    std::vector<std::pair<std::int64_t, std::string>> marks_;
    std::int64_t begunAt_ = 0, workDoneAt_ = 0;
    bool drawn_ = false;
    std::string pending_;
};

}  // namespace px
