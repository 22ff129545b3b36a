/*
 * Reads the remote settings document into a CompetitionSettings and works out prizes from it.
 * Reading starts from the built-in values and replaces one only when its text passes the shared
 * number check. Prizes are stored per day and multiplied when a month is asked for.
 */
#include "competition/CompetitionSettings.h"

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "shell/StoredNumber.h"

namespace pondrix {
namespace {

// A whole number of at least 0 from a setting's text; nothing when it is not one.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    const std::optional<double> value = StoredNumber::parse(text);
    // Checked before the cast, since converting a double outside the integer's range is undefined.
    // The cap also keeps the monthly prize, 30 times as much, from overflowing. The cast drops a
    // fraction, so 2.7 becomes 2.
    if (!value || *value < 0 || *value > 1e15) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

void readKey(pugi::xml_node competition, const char* key, std::int64_t& value) {
    const pugi::xml_node child = competition.child(key);
    if (!child) return;
    if (const auto number = wholeNumber(child.text().get())) {
        value = *number;
    } else {
        px::logLine(std::string("settings: competition ") + key + " \"" + child.text().get() +
                    "\" is not a number; kept " + std::to_string(value));
    }
}

}  // namespace

CompetitionSettings CompetitionSettings::read(const pugi::xml_document* serverXML) {
    CompetitionSettings settings;
    if (!serverXML) return settings;
    pugi::xml_node competition = serverXML->document_element().child("competition");
    readKey(competition, "maxGamesPerDay", settings.maxGamesPerDay);
    readKey(competition, "dailyPointsRequired", settings.dailyPointsRequired);
    readKey(competition, "gameMaxTime", settings.gameMaxTime);
    if (pugi::xml_node list = competition.child("hintsReward")) {
        const std::string_view text = list.text().get();
        std::size_t start = 0;
        // After a trailing comma start equals text.size(), which substr still accepts and answers
        // with an empty part.
        for (std::size_t rank = 0; rank < settings.hintsReward.size() && start <= text.size();
             ++rank) {
            const std::size_t comma = text.find(',', start);
            const std::string_view part = text.substr(
                start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            // An unreadable entry still uses up its rank: over the built-in prizes, "20,x,7" gives
            // 20, 5, 7 and then 1 for the rest.
            if (const auto number = wholeNumber(part)) settings.hintsReward[rank] = *number;
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    return settings;
}

std::int64_t CompetitionSettings::prize(std::size_t row, bool month) const {
    if (row >= hintsReward.size()) return 0;
    return month ? 30 * hintsReward[row] : hintsReward[row];
}

}  // namespace pondrix
