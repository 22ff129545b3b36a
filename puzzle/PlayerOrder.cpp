/*
 * Maps a level to the position where it is played under an order p: movingGroup finds the group of
 * five it belongs to, and the permutation for p picks its place inside that group. Levels without
 * a complete group stay put.
 */
#include "puzzle/PlayerOrder.h"

#include <algorithm>
#include <cstdlib>

#include "shell/LevelData.h"

namespace pondrix {

namespace {

// The start of the moving group of a level, or -1 for a level that keeps its quests.
int movingGroup(int level, int levelCount) {
    constexpr int first = static_cast<int>(LevelData::kFirstMovingLevel);
    constexpr int last = static_cast<int>(LevelData::kLastMovingLevel);
    if (level < first || level > last) return -1;
    // Integer division rounds down to the group's first level: a level 7 past first gives first +
    // 5. The group counts only if its fifth level exists, so a start of 11 needs at least 16
    // levels.
    const int start = first + (level - first) / 5 * 5;
    return start + 4 < levelCount ? start : -1;
}

}  // namespace

int PlayerOrder::groupStart(int level, int levelCount) {
    const int start = movingGroup(level, levelCount);
    return start < 0 ? level : start;
}

int PlayerOrder::levelPosition(int level, int p, int levelCount) {
    const int start = movingGroup(level, levelCount);
    if (start < 0) return level;
    const auto& permutation = LevelData::kPermutations[static_cast<std::size_t>(p)];
    return start + permutation[static_cast<std::size_t>(level - start)];
}

int PlayerOrder::questPosition(int level, int quest, int p, int levelCount) {
    return levelPosition(level, p, levelCount) * static_cast<int>(LevelData::kGamesPerLevel) +
           quest;
}

int PlayerOrder::closestLevels(int a, int b, int levelCount) {
    int closest = levelCount;
    for (int p = 0; p < kOrders; ++p) {
        closest = std::min(
            closest, std::abs(levelPosition(a, p, levelCount) - levelPosition(b, p, levelCount)));
    }
    return closest;
}

}  // namespace pondrix
