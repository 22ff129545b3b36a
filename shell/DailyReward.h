#pragma once
// The daily hint: once per local calendar day, one hint, provided the local clock agrees
// with the server's date to within three days. The days on which it came are kept in the
// progress document's `daily_reward`.

#include <cstddef>
#include <cstdint>
#include <string>

namespace pondrix {

class GameContext;

/// Grants the daily hint. The game context owns it and outlives it.
class DailyReward {
public:
    /// Hours between the local clock and the server's date at which no hint is given.
    static constexpr std::int64_t kMaxSkewHours = 72;
    /// Days remembered in `daily_reward`.
    static constexpr std::size_t kDaysKept = 5;

    /// Keeps the context, whose progress document holds the rewards given.
    explicit DailyReward(GameContext& game);

    /// The date key of a moment (ms since the epoch): the UTC calendar year, the local month
    /// counted from 0 and the local day of the month, joined by "-" without leading zeros.
    /// The local time zone is the C library's (TZ). The key dates the daily hint and the
    /// rewarded video.
    static std::string dateKey(std::int64_t epochMs);

    /// The daily-hint check against the server's date (ms since the epoch): unless the
    /// local clock is 72 hours or more away from it, or today's key is already in
    /// `daily_reward`, gives one hint, shows the toast, reports and saves. Returns whether
    /// the hint was given.
    bool giveDailyReward(std::int64_t serverDateMs);

private:
    GameContext& game_;
};

}  // namespace pondrix
