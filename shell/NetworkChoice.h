#pragma once
// The rewarded-video network chosen from a weighted list such as
// "admob:60|adbuddiz:40|appodeal:0|none:0": a pool holding each entry's index once per whole
// unit of its weight, put in random order by a sort whose comparison answers at random.

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pondrix {

/// Chooses the network of one start.
class NetworkChoice {
public:
    /// Each entry's index, once for every whole number below its weight (2.5 adds it three
    /// times; 0, negative and non-numeric weights add nothing), in list order.
    static std::vector<int> pool(const std::string& list);
    /// Sorts values with a comparison that says "less" or "greater" at random, each with
    /// chance one half. A merge sort, so that an inconsistent comparison still ends with every
    /// value in place exactly once.
    static void randomOrderSort(std::vector<int>& values, std::mt19937_64& random);
    /// The name (before ":") of the entry whose index stands first in the sorted pool; none
    /// for an empty pool.
    static std::optional<std::string> choose(const std::string& list, std::mt19937_64& random);
    /// The list's entries split at "|".
    static std::vector<std::string> entries(const std::string& list);
};

}  // namespace pondrix
