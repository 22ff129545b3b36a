#pragma once
// The remote settings document the server hands to the game, read from a file at start and
// again on request (SIGHUP), with the few keys the server itself obeys.

#include <optional>
#include <string>

namespace pondrix::server {

/// One reading of the settings file: its bytes as they are and the keys the server uses.
struct ServedSettings {
    /// The file's bytes, served unchanged.
    std::string text;
    /// Competition games a player may start per day (`competition/maxGamesPerDay`).
    long long maxGamesPerDay = 5;
    /// Seconds on a competition puzzle's clock (`competition/gameMaxTime`).
    long long gameMaxTime = 300;
    /// The text of `debugList`: players whose id occurs in it may use the support transfer.
    std::string debugList;

    /// Reads and checks a settings file; nothing, with a reason, when it is missing or not a
    /// well-formed XML document.
    static std::optional<ServedSettings> load(const std::string& path, std::string& error);
    /// The most points a day total can gain in one day under these settings.
    long long dailyPointsCeiling() const { return maxGamesPerDay * (100 + gameMaxTime); }
};

}  // namespace pondrix::server
