/*
 * Pins the table of board shapes and the neighbour rules of its staggered columns. A shape is
 * looked up by size and answers which cells of its matrix are positions, how they are numbered and
 * which ones touch. Candidates are bounded only by the matrix, while neighbours must both be
 * positions on the board. Some tests compare against fixed tables, others walk over all shapes and
 * check that the lookups agree with each other.
 */
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "puzzle/BoardShape.h"

namespace pondrix {
namespace {

struct ShapeCase {
    int size;
    int rows;
    int columns;
    int positions;
    // A few cells of each shape, to pin its pattern.
    std::vector<TilePosition> on;
    // Cells inside the matrix that are no positions; the test checks both halves of that.
    std::vector<TilePosition> off;
};

TEST(BoardShape, EverySizeHasItsMatrixAndPositionCount) {
    const std::vector<ShapeCase> cases = {
        {4, 2, 3, 4, {{0, 0}, {0, 2}, {1, 1}}, {{1, 0}, {1, 2}}},
        {7, 3, 3, 7, {{1, 0}, {1, 2}, {2, 1}}, {{2, 0}, {2, 2}}},
        {12, 3, 5, 12, {{2, 1}, {2, 3}, {1, 4}}, {{2, 0}, {2, 2}, {2, 4}}},
        {14, 4, 5, 14, {{0, 2}, {3, 1}, {3, 3}}, {{0, 1}, {0, 3}, {3, 0}, {3, 4}}},
        {16, 4, 7, 16, {{0, 2}, {0, 4}, {1, 6}, {3, 3}}, {{0, 1}, {2, 0}, {2, 6}, {3, 2}}},
        {20, 4, 7, 20, {{0, 1}, {1, 0}, {3, 5}}, {{0, 0}, {0, 6}, {3, 2}, {3, 6}}},
        {24, 4, 7, 24, {{0, 0}, {2, 6}, {3, 3}}, {{3, 0}, {3, 4}}},
        {28, 5, 7, 28, {{0, 2}, {0, 4}, {4, 1}, {4, 5}}, {{0, 3}, {4, 0}, {4, 6}}},
        {34, 6, 9, 34, {{0, 4}, {1, 2}, {1, 6}, {5, 3}, {5, 5}}, {{0, 3}, {1, 1}, {4, 0}, {5, 2}}},
        {42, 6, 9, 42, {{0, 2}, {0, 6}, {1, 1}, {5, 7}}, {{0, 3}, {1, 0}, {1, 8}, {5, 8}}},
        {50, 7, 9, 50, {{0, 2}, {0, 6}, {6, 3}, {6, 5}}, {{0, 1}, {5, 0}, {6, 4}}},
        {58, 7, 9, 58, {{5, 8}, {6, 1}, {6, 7}}, {{6, 0}, {6, 2}, {6, 8}}},
        {99, 7, 9, 63, {{0, 0}, {6, 0}, {6, 8}}, {}},
    };
    // A shape added to the table without a case here fails at this line.
    ASSERT_EQ(BoardShape::all().size(), cases.size());
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size));
        const BoardShape* shape = BoardShape::forSize(c.size);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->rows(), c.rows);
        EXPECT_EQ(shape->columns(), c.columns);
        EXPECT_EQ(shape->positionCount(), c.positions);
        for (TilePosition p : c.on) EXPECT_TRUE(shape->isPosition(p)) << p.row << "x" << p.column;
        for (TilePosition p : c.off) {
            EXPECT_TRUE(shape->inMatrix(p));
            EXPECT_FALSE(shape->isPosition(p)) << p.row << "x" << p.column;
        }
        // Cells past the edges have to be answered with false, so callers may ask about them
        // without checking the range first.
        EXPECT_FALSE(shape->isPosition({-1, 0}));
        EXPECT_FALSE(shape->isPosition({0, c.columns}));
        EXPECT_FALSE(shape->isPosition({c.rows, 0}));
    }
}

TEST(BoardShape, SizesOutsideTheTableHaveNoShape) {
    // 63 is the number of positions of the full matrix, but that shape is filed under 99, so
    // asking for 63 finds nothing.
    for (int size : {0, 1, 5, 13, 63, 100, -4})
        EXPECT_EQ(BoardShape::forSize(size), nullptr) << size;
}

TEST(BoardShape, PositionIndicesRunRowByRow) {
    for (const BoardShape& shape : BoardShape::all()) {
        SCOPED_TRACE(shape.size());
        int expected = 0;
        for (int r = 0; r < shape.rows(); ++r) {
            for (int c = 0; c < shape.columns(); ++c) {
                // Holes take no index. Size 4 numbers (0, 0), (0, 1), (0, 2) and (1, 1) as 0 to 3,
                // and positionAt has to undo indexOf for each of them.
                if (!shape.isPosition({r, c})) continue;
                EXPECT_EQ(shape.indexOf({r, c}), expected);
                EXPECT_EQ(shape.positionAt(expected), (TilePosition{r, c}));
                ++expected;
            }
        }
        EXPECT_EQ(expected, shape.positionCount());
    }
}

struct NeighbourCase {
    const char* what;
    TilePosition at;
    std::vector<TilePosition> expected;  // in candidate order
};

// An even column touches rows r and r + 1 of the columns beside it, an odd one rows r - 1 and r.
// So (1, 2) reaches (1, 1) and (2, 1) on its left, while (1, 3) reaches (0, 2) and (1, 2).
TEST(BoardShape, NeighbourCandidatesFollowTheColumnParityInOrder) {
    // A 7 x 9 matrix: every cell but those past the edges is a candidate.
    const std::vector<NeighbourCase> cases = {
        {"even column", {1, 2}, {{1, 1}, {2, 1}, {0, 2}, {2, 2}, {1, 3}, {2, 3}}},
        {"odd column", {1, 3}, {{0, 2}, {1, 2}, {0, 3}, {2, 3}, {0, 4}, {1, 4}}},
        {"top left corner", {0, 0}, {{1, 0}, {0, 1}, {1, 1}}},
        {"top edge, odd column", {0, 1}, {{0, 0}, {1, 1}, {0, 2}}},
        {"top edge, even column", {0, 4}, {{0, 3}, {1, 3}, {1, 4}, {0, 5}, {1, 5}}},
        {"bottom edge, even column", {6, 4}, {{6, 3}, {5, 4}, {6, 5}}},
        {"bottom edge, odd column", {6, 3}, {{5, 2}, {6, 2}, {5, 3}, {5, 4}, {6, 4}}},
        {"bottom right corner", {6, 8}, {{6, 7}, {5, 8}}},
        {"right edge", {3, 8}, {{3, 7}, {4, 7}, {2, 8}, {4, 8}}},
        {"left edge", {3, 0}, {{2, 0}, {4, 0}, {3, 1}, {4, 1}}},
    };
    const BoardShape& full = *BoardShape::forSize(99);
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.what);
        const NeighbourList got = full.candidates(c.at);
        // Compares the order too: left column, own column, right column, each from the top down.
        // Cells past an edge are dropped without a gap.
        EXPECT_EQ(std::vector<TilePosition>(got.begin(), got.end()), c.expected);
    }
}

TEST(BoardShape, CandidatesIncludeCellsOffTheBoardButNeighboursDoNot) {
    // Size 4 is "ooo / .o.": (1, 1) touches (1, 0) and (1, 2) in the matrix, which are no
    // positions, so only the three tiles of row 0 are its neighbours.
    const BoardShape& small = *BoardShape::forSize(4);
    const NeighbourList got = small.candidates({1, 1});
    EXPECT_EQ(std::vector<TilePosition>(got.begin(), got.end()),
              (std::vector<TilePosition>{{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}}));
    for (TilePosition p : {TilePosition{0, 0}, TilePosition{0, 1}, TilePosition{0, 2}}) {
        EXPECT_TRUE(small.areNeighbours({1, 1}, p));
    }
    // In turn: a candidate that is no position, two tiles a column too far apart, and a tile with
    // itself.
    EXPECT_FALSE(small.areNeighbours({1, 1}, {1, 0}));
    EXPECT_FALSE(small.areNeighbours({0, 0}, {0, 2}));
    EXPECT_FALSE(small.areNeighbours({0, 0}, {0, 0}));
}

TEST(BoardShape, NeighbourRelationIsSymmetricOnEveryShape) {
    for (const BoardShape& shape : BoardShape::all()) {
        SCOPED_TRACE(shape.size());
        for (TilePosition a : shape.positions()) {
            int count = 0;
            for (TilePosition b : shape.positions()) {
                // The two sides of a pair in adjoining columns go through different parity rules,
                // so an error in one of them shows up as a lopsided pair.
                EXPECT_EQ(shape.areNeighbours(a, b), shape.areNeighbours(b, a));
                count += shape.areNeighbours(a, b) ? 1 : 0;
            }
            EXPECT_LE(count, 6);
            // The mask has one bit for each neighbour, so its bit count must equal the number
            // found by asking pair by pair.
            EXPECT_EQ(count, std::popcount(shape.neighbourMask(shape.indexOf(a))));
        }
    }
}

}  // namespace
}  // namespace pondrix
