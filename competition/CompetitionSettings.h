#pragma once
// The competition's tuning from the `competition` element of the remote settings document:
// the games a player may start per day, the daily target, the prizes of ranks 1 to 10 and
// the puzzle's clock. A key that is missing or not a number keeps its built-in value; a
// prize list shorter than ten, or with an entry that is not a number, keeps the built-in
// prize of every rank it does not give.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>

namespace pondrix {

/// The competition's settings, read once per run.
struct CompetitionSettings {
    std::int64_t maxGamesPerDay = 5;          ///< games a player may start per server day
    std::int64_t dailyPointsRequired = 1500;  ///< points within a day that win 1 hint
    std::array<std::int64_t, 10> hintsReward = {10, 5, 3, 1, 1, 1, 1, 1, 1, 1};  ///< per rank
    std::int64_t gameMaxTime = 300;  ///< seconds on the puzzle's clock

    /// The settings of the remote settings document; the built-in values without one.
    static CompetitionSettings read(const pugi::xml_document* serverXML);
    /// The prize of a rank row (0 for rank 1) in a day or, 30 times as much, in a month.
    std::int64_t prize(std::size_t row, bool month) const;
};

}  // namespace pondrix
