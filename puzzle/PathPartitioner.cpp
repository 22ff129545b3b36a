#include "puzzle/PathPartitioner.h"

#include <algorithm>
#include <array>
#include <bit>

#include "puzzle/SeededRandom.h"

namespace pondrix {

namespace {

using Mask = BoardShape::PositionMask;
constexpr int kMaxLength = BoardShape::kMaxPositions;

int bits(Mask m) {
    return std::popcount(m);
}

// One search for a split: the free positions, the lengths still to place and the step budget
// shared by every chain of the split.
struct Split {
    const BoardShape& shape;
    SeededRandom& random;
    Mask free = 0;
    std::array<int, kMaxLength + 1> remaining{};  // chains still to place, by length
    long steps = 0;
    long budget = 0;

    // The positions reached in one step from any position of `from`.
    Mask spread(Mask from) const {
        Mask out = 0;
        while (from != 0) {
            out |= shape.neighbourMask(std::countr_zero(from));
            from &= from - 1;
        }
        return out;
    }

    // Whether the positions of `rest` can still be covered: every connected piece must be at
    // least as long as the shortest chain left and a sum of some of the lengths left.
    bool restCoverable(Mask rest) const {
        if (rest == 0) return true;
        Mask sums = 1;  // bit s: some choice of the remaining lengths adds up to s
        int shortest = kMaxLength + 1;
        for (int length = 1; length <= kMaxLength; ++length) {
            for (int k = 0; k < remaining[static_cast<std::size_t>(length)]; ++k) {
                sums |= sums << length;
                shortest = std::min(shortest, length);
            }
        }
        while (rest != 0) {
            Mask piece = rest & (~rest + 1);
            for (;;) {
                const Mask grown = piece | (spread(piece) & rest);
                if (grown == piece) break;
                piece = grown;
            }
            const int size = bits(piece);
            if (size < shortest || ((sums >> size) & 1u) == 0) return false;
            rest &= ~piece;
        }
        return true;
    }

    // Extends the chain in `path` (of `length` positions so far, last one `at`) to `target`.
    bool extend(std::vector<int>& path, Mask used, int target) {
        if (static_cast<int>(path.size()) == target) return restCoverable(free & ~used);
        if (++steps > budget) return false;
        Mask options = shape.neighbourMask(path.back()) & free & ~used;
        // Prefer positions with few free neighbours left, so that corners and narrow ends get
        // covered before they are cut off; the random part keeps the chains from all hugging
        // the border the same way.
        std::array<std::pair<int, int>, 6> order{};
        int n = 0;
        while (options != 0) {
            const int next = std::countr_zero(options);
            options &= options - 1;
            const Mask after = used | (Mask{1} << next);
            const int degree = bits(shape.neighbourMask(next) & free & ~after);
            order[static_cast<std::size_t>(n++)] = {degree * 2 + static_cast<int>(random.below(3)),
                                                    next};
        }
        std::sort(order.begin(), order.begin() + n);
        for (int i = 0; i < n; ++i) {
            const int next = order[static_cast<std::size_t>(i)].second;
            path.push_back(next);
            if (extend(path, used | (Mask{1} << next), target)) return true;
            path.pop_back();
            if (steps > budget) return false;
        }
        return false;
    }
};

}  // namespace

bool PathPartitioner::partition(std::span<const int> lengths, SeededRandom& random,
                                std::vector<std::vector<int>>& paths, long stepBudget) const {
    paths.clear();
    Split split{shape_, random};
    split.free = shape_.allPositions();
    split.budget = stepBudget;
    int total = 0;
    for (int length : lengths) {
        if (length < 1 || length > kMaxLength) return false;
        ++split.remaining[static_cast<std::size_t>(length)];
        total += length;
    }
    if (total != shape_.positionCount()) return false;

    while (split.free != 0) {
        // Start at the free position with the fewest free neighbours (ties at random): it has
        // the fewest ways to be covered, so it is best settled first, as the end of a chain.
        int start = -1;
        int bestDegree = 7;
        int ties = 0;
        for (Mask m = split.free; m != 0; m &= m - 1) {
            const int p = std::countr_zero(m);
            const int degree = bits(shape_.neighbourMask(p) & split.free);
            if (degree < bestDegree) {
                bestDegree = degree;
                start = p;
                ties = 1;
            } else if (degree == bestDegree &&
                       random.below(static_cast<std::uint32_t>(++ties)) == 0) {
                start = p;
            }
        }

        // Try the lengths left in a random order, each distinct length once.
        std::vector<int> choices;
        for (int length = 1; length <= kMaxLength; ++length) {
            if (split.remaining[static_cast<std::size_t>(length)] > 0) choices.push_back(length);
        }
        for (std::size_t i = choices.size(); i > 1; --i) {
            std::swap(choices[i - 1], choices[random.below(static_cast<std::uint32_t>(i))]);
        }
        bool placed = false;
        for (int length : choices) {
            --split.remaining[static_cast<std::size_t>(length)];
            std::vector<int> path{start};
            if (split.extend(path, Mask{1} << start, length)) {
                for (int p : path) split.free &= ~(Mask{1} << p);
                paths.push_back(std::move(path));
                placed = true;
                break;
            }
            ++split.remaining[static_cast<std::size_t>(length)];
            if (split.steps > split.budget) break;
        }
        if (!placed) {
            paths.clear();
            return false;
        }
    }
    return true;
}

}  // namespace pondrix
