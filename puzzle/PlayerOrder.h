#pragma once
// Where a level's quests are played under each of the ten per-player orders: from the seventh
// level on, the quests of each group of five levels move among those levels (LevelData). The
// content builder and review use it to check every player's sequence of quests, not only the
// shipped one.

namespace pondrix {

/// The positions of levels and quests in each player's order.
class PlayerOrder {
public:
    /// Number of orders (permutations).
    static constexpr int kOrders = 10;

    /// The level position at which the quests of `level` are played under order `p`, for a
    /// document of `levelCount` levels (groups reaching past the last level are not moved).
    static int levelPosition(int level, int p, int levelCount);

    /// The position in the whole sequence of quests (ten a level) of quest `quest` of `level`.
    static int questPosition(int level, int quest, int p, int levelCount);

    /// The first level of the group of five that `level` moves in; the level itself for the
    /// levels that never move.
    static int groupStart(int level, int levelCount);

    /// The smallest distance, in levels, between the positions of two levels over all orders.
    static int closestLevels(int a, int b, int levelCount);
};

}  // namespace pondrix
