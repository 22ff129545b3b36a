#pragma once
// Collects the debug log's lines while a test runs.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace px::test {

/// Captures px::logLine output from construction to destruction.
class LogCapture {
public:
    LogCapture() {
        previous_ = setLogCapture([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() { setLogCapture(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    /// Lines holding text.
    int count(const std::string& text) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) {
            return l.find(text) != std::string::npos;
        }));
    }

private:
    std::vector<std::string> lines_;
    std::function<void(std::string_view)> previous_;
};

}  // namespace px::test
