/*
 * Refills each bucket lazily: nothing runs in the background, and the tokens earned since an
 * address's last request are added when its next one arrives. One mutex covers the whole table,
 * including the pruning pass.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace pondrix::server {

namespace {
// Past this many addresses, buckets that have refilled are dropped: they hold no state.
constexpr std::size_t kPruneAbove = 100000;
}  // namespace

RateLimiter::RateLimiter(double burst, double perSecond)
    : burst_(std::max(1.0, burst)), perSecond_(perSecond) {}

bool RateLimiter::allow(const std::string& address, Clock::time_point now) {
    if (perSecond_ <= 0) return true;
    std::lock_guard lock(mutex_);
    if (buckets_.size() > kPruneAbove) forgetFullBuckets(now);
    auto [it, fresh] = buckets_.try_emplace(address, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        const double seconds = std::chrono::duration<double>(now - b.updated).count();
        // With burst 60 and 10 per second, a bucket at 0 asked again after half a second holds 5
        // tokens, and a long pause stops at 60. A time earlier than the last one adds nothing.
        b.tokens = std::min(burst_, b.tokens + std::max(0.0, seconds) * perSecond_);
        b.updated = now;
    }
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
}

void RateLimiter::forgetFullBuckets(Clock::time_point now) {
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        const double seconds = std::chrono::duration<double>(now - it->second.updated).count();
        if (it->second.tokens + seconds * perSecond_ >= burst_)
            it = buckets_.erase(it);
        else
            ++it;
    }
}

}  // namespace pondrix::server
