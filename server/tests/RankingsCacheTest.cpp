// The rankings kept for a moment: loaded once while fresh, dropped by a change, and never
// replaced by a load that a change overtook.
#include <gtest/gtest.h>

#include "server/RankingsCache.h"

namespace pondrix::server {
namespace {

RankingsCache::Entries ranking(long long total) {
    return {{"1annannannan", "t", "Ann", total}};
}

TEST(RankingsCache, LoadsOnceWhileFreshAndAgainAfterAChange) {
    RankingsCache cache(std::chrono::hours(1));
    int loads = 0;
    auto load = [&] { return ranking(++loads * 100); };
    EXPECT_EQ(cache.get("2016-03-01", load)->front().total, 100);
    EXPECT_EQ(cache.get("2016-03-01", load)->front().total, 100);
    EXPECT_EQ(cache.get("2016-03", load)->front().total, 200);  // each period apart
    cache.invalidate("2016-03-01");
    EXPECT_EQ(cache.get("2016-03-01", load)->front().total, 300);
    EXPECT_EQ(loads, 3);
}

TEST(RankingsCache, ALoadOvertakenByAChangeIsNotKept) {
    RankingsCache cache(std::chrono::hours(1));
    int loads = 0;
    // A record lands while the first reader is still loading the older entries.
    auto slowLoad = [&] {
        ++loads;
        cache.invalidate("2016-03-01");
        return ranking(100);
    };
    EXPECT_EQ(cache.get("2016-03-01", slowLoad)->front().total, 100);
    EXPECT_EQ(cache
                  .get("2016-03-01",
                       [&] {
                           ++loads;
                           return ranking(150);
                       })
                  ->front()
                  .total,
              150);
    EXPECT_EQ(loads, 2);
}

TEST(RankingsCache, ARankingOlderThanItsTimeToLiveIsLoadedAgain) {
    RankingsCache cache(std::chrono::milliseconds(0));
    int loads = 0;
    auto load = [&] { return ranking(++loads); };
    cache.get("2016-03-01", load);
    cache.get("2016-03-01", load);
    EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace pondrix::server
