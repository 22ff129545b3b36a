#pragma once
// The latest ranking of each period, kept for a moment: a busy lobby asks for the same
// hundred entries far more often than they change. A record made through this server drops
// its periods at once; records made by other servers on the same database show within the
// time to live.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/Storage.h"

namespace pondrix::server {

/// Rankings by period key; safe from any thread.
class RankingsCache {
public:
    using Clock = std::chrono::steady_clock;
    using Entries = std::vector<RankingEntry>;

    /// Keeps each ranking for timeToLive.
    explicit RankingsCache(Clock::duration timeToLive);

    /// The period's ranking, from the cache or from load (called without the lock held).
    std::shared_ptr<const Entries> get(const std::string& periodKey,
                                       const std::function<Entries()>& load);
    /// Drops a period after a change to it, so the next reader loads it afresh.
    void invalidate(const std::string& periodKey);

private:
    struct Slot {
        std::shared_ptr<const Entries> entries;
        Clock::time_point loadedAt;
        std::uint64_t generation = 0;  // raised by every change, so a slow load of older
                                       // entries cannot replace newer ones
    };

    Clock::duration timeToLive_;
    std::mutex mutex_;
    std::unordered_map<std::string, Slot> slots_;
};

}  // namespace pondrix::server
