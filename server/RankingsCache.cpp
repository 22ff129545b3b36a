/*
 * Serves a ranking from memory while it is younger than the time to live, and otherwise runs the
 * caller's load outside the mutex, so a slow load holds up no other period. Callers that miss at
 * the same time each run their own load. The generation read before the load decides afterwards
 * whether the result may be stored.
 */
#include "server/RankingsCache.h"

namespace pondrix::server {

namespace {
// Past this many periods the cache starts again; only a handful are ever asked for.
constexpr std::size_t kMaxPeriods = 64;
}  // namespace

RankingsCache::RankingsCache(Clock::duration timeToLive) : timeToLive_(timeToLive) {}

std::shared_ptr<const RankingsCache::Entries> RankingsCache::get(
    const std::string& periodKey, const std::function<Entries()>& load) {
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        auto it = slots_.find(periodKey);
        if (it != slots_.end()) {
            if (it->second.entries && Clock::now() - it->second.loadedAt < timeToLive_)
                return it->second.entries;
            generation = it->second.generation;
        }
    }
    // Taken before the load, so the age counts from when the read began.
    const auto loadedAt = Clock::now();
    auto entries = std::make_shared<const Entries>(load());
    std::lock_guard lock(mutex_);
    if (slots_.size() >= kMaxPeriods && !slots_.count(periodKey)) slots_.clear();
    Slot& slot = slots_[periodKey];
    // When the generation has moved on since it was read, the result still goes to this caller but
    // is not stored.
    if (slot.generation == generation && (!slot.entries || slot.loadedAt <= loadedAt)) {
        slot.entries = entries;
        slot.loadedAt = loadedAt;
    }
    return entries;
}

void RankingsCache::invalidate(const std::string& periodKey) {
    std::lock_guard lock(mutex_);
    Slot& slot = slots_[periodKey];
    slot.entries.reset();
    ++slot.generation;
}

}  // namespace pondrix::server
