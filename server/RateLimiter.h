#pragma once
// Per-address rate limits: each address holds a bucket of `burst` requests that refills at
// `perSecond`; a request finding its bucket empty is refused (429).

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pondrix::server {

/// Token buckets by client address; safe from any thread.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// A limit of burst requests at once and perSecond steadily; perSecond 0 switches it off.
    RateLimiter(double burst, double perSecond);

    /// Takes one request from the address's bucket; false when the bucket is empty.
    bool allow(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    void forgetFullBuckets(Clock::time_point now);

    double burst_, perSecond_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace pondrix::server
