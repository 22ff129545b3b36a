#pragma once
// Splits a board shape into simple chains of neighbouring positions with given lengths, each
// position in exactly one chain: the skeleton on which the generator lays the hidden words.

#include <span>
#include <vector>

#include "puzzle/BoardShape.h"

namespace pondrix {

class SeededRandom;

/// Splits one board shape into chains of neighbouring positions of chosen lengths.
class PathPartitioner {
public:
    /// A partitioner for one shape; the shape must outlive it.
    explicit PathPartitioner(const BoardShape& shape) : shape_(shape) {}

    /// Fills `paths` with chains of position indices (BoardShape::indexOf), consecutive entries
    /// neighbours, whose lengths are exactly `lengths` in some order and which together cover
    /// the board once. The lengths must add up to the shape's position count. Returns false when
    /// no split was found within `stepBudget` search steps; the caller then tries other lengths
    /// or another seed.
    bool partition(std::span<const int> lengths, SeededRandom& random,
                   std::vector<std::vector<int>>& paths, long stepBudget = 40000) const;

private:
    const BoardShape& shape_;
};

}  // namespace pondrix
