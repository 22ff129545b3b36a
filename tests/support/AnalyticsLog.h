#pragma once
// Reads the desktop analytics log (one JSON object a line) that a game wrote to its data
// folder, for tests that check what was reported.

#include <fstream>
#include <string>
#include <vector>

#include "engine/JsonText.h"
#include "shell/JsonLineAnalyticsBackend.h"

namespace pondrix::testing {

/// The lines of <dataDir>/analytics.log; none when the file does not exist.
inline std::vector<std::string> analyticsLines(const std::string& dataDir) {
    std::vector<std::string> lines;
    std::ifstream in(dataDir + "/analytics.log");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The encoded fields of an event as the log writes them; a null pointer stands for an
/// argument left out.
inline std::string eventFields(const char* category, const char* action, const char* label) {
    auto q = [](const char* v) {
        return v ? px::JsonText::quote(v) : std::string("null");
    };
    return "\"hit\":\"event\",\"category\":" + q(category) + ",\"action\":" + q(action) +
           ",\"label\":" + q(label) + ",";
}

/// How many logged events have exactly this category, action and label.
inline int countEvents(const std::vector<std::string>& lines, const char* category,
                       const char* action, const char* label) {
    const std::string fields = eventFields(category, action, label);
    int n = 0;
    for (const std::string& line : lines)
        if (line.find(fields) != std::string::npos) ++n;
    return n;
}

}  // namespace pondrix::testing
