// The weighted choice of the rewarded-video network.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "shell/NetworkChoice.h"

namespace pondrix {
namespace {

TEST(NetworkChoiceTest, ThePoolHoldsEachEntryOncePerWholeUnitOfItsWeight) {
    const struct {
        const char* list;
        std::vector<int> pool;
    } cases[] = {
        {"admob:0|adbuddiz:100|none:0", std::vector<int>(100, 1)},
        {"admob:1", {0}},
        {"", {}},
        {"admob:2.5|appodeal:1", {0, 0, 0, 1}},
        {"admob:-3|adbuddiz:x|appodeal:2", {2, 2}},
        {"admob|adbuddiz:|appodeal: 1 ", {2}},
        {"admob:0.1", {0}},
    };
    for (const auto& c : cases) EXPECT_EQ(NetworkChoice::pool(c.list), c.pool) << c.list;
}

TEST(NetworkChoiceTest, TheChoiceFollowsTheListsEdgeCases) {
    const struct {
        const char* list;
        std::optional<std::string> chosen;
    } cases[] = {
        {"admob:0|adbuddiz:100|none:0", "adbuddiz"},
        {"none:100", "none"},
        {"admob:1", "admob"},
        {"", std::nullopt},
        {"admob:0|appodeal:-1|adbuddiz:zero", std::nullopt},
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            std::mt19937_64 random(seed);
            EXPECT_EQ(NetworkChoice::choose(c.list, random), c.chosen) << c.list << " " << seed;
        }
    }
}

TEST(NetworkChoiceTest, TheRandomOrderSortKeepsEveryValueAndTheSeedRepeatsIt) {
    std::vector<int> values;
    for (int i = 0; i < 37; ++i) values.push_back(i % 5);
    std::mt19937_64 a(7), b(7);
    std::vector<int> x = values, y = values;
    NetworkChoice::randomOrderSort(x, a);
    NetworkChoice::randomOrderSort(y, b);
    EXPECT_EQ(x, y);
    std::sort(x.begin(), x.end());
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(x, sorted);
}

// The chance that pool position p ends first: the sort halves the pool (the smaller half
// first) and each merge takes the first element of either half with chance one half, so a
// position's chance is one half to the power of its depth in the halving.
void firstPlaceChances(std::size_t from, std::size_t n, double chance, std::vector<double>& out) {
    if (n == 1) {
        out[from] = chance;
        return;
    }
    firstPlaceChances(from, n / 2, chance / 2, out);
    firstPlaceChances(from + n / 2, n - n / 2, chance / 2, out);
}

TEST(NetworkChoiceTest, TenThousandSeededStartsLandOnTheSharesThePoolAndTheSortGive) {
    const std::string list = "admob:60|adbuddiz:40|appodeal:7|none:0";
    const std::vector<int> pool = NetworkChoice::pool(list);
    std::vector<double> chances(pool.size());
    firstPlaceChances(0, pool.size(), 1.0, chances);
    std::map<std::string, double> expected;
    const char* names[] = {"admob", "adbuddiz", "appodeal", "none"};
    for (std::size_t p = 0; p < pool.size(); ++p) expected[names[pool[p]]] += chances[p];

    constexpr int kStarts = 10000;
    std::map<std::string, int> seen;
    for (int seed = 1; seed <= kStarts; ++seed) {
        std::mt19937_64 random(static_cast<std::uint64_t>(seed));
        ++seen[NetworkChoice::choose(list, random).value_or("-")];
    }
    // The sort skews the shares away from the weights (60 : 40 : 7, that is 0.561 : 0.374 :
    // 0.065, becomes 0.578 : 0.359 : 0.0625 here); the seeded starts follow the skewed shares.
    for (const auto& [name, share] : expected)
        EXPECT_NEAR(double(seen[name]) / kStarts, share, 0.02) << name;
    EXPECT_EQ(seen.count("none"), 0u);
    EXPECT_EQ(seen.count("-"), 0u);
}

}  // namespace
}  // namespace pondrix
