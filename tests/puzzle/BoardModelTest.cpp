/*
 * Checks how the board model reads a solution string such as "CAT:0x0;0x1;0x2", where letters are
 * paired in order with row-by-column cells and a bar parts the words. A table covers loading, with
 * damaged input and the message it logs. The other tests follow the word order, the matrix size
 * and the neighbour keys after a tile leaves. In the expected contents '*' is a position without a
 * letter, '-' a cell off the board and '0' a tile that has gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle/BoardModel.h"
#include "tests/engine/LogCapture.h"

namespace pondrix {
namespace {

TEST(BoardModel, FillsTheShapeFromTheSolutionString) {
    struct Case {
        const char* what;
        const char* solution;
        int size;
        std::vector<std::pair<TilePosition, char>> cells;
        const char* logged;  // empty: nothing logged
    };
    // In the size 5 case, 6x8 is the last cell of the 7 by 9 matrix, so a letter there shows that
    // the full matrix was used.
    const std::vector<Case> cases = {
        {"letters on their positions; an unnamed position stays empty",
         "CAT:0x0;0x1;0x2",
         4,
         {{{0, 0}, 'C'}, {{0, 2}, 'T'}, {{1, 1}, '*'}, {{1, 0}, '-'}},
         ""},
        {"a letter on a cell off the board is left out",
         "CAT:0x0;0x1;0x2|OX:1x1;1x0",
         4,
         {{{1, 1}, 'O'}, {{1, 0}, '-'}, {{1, 2}, '-'}},
         "not on the board"},
        {"the later of two coordinates on one cell wins",
         "AB:0x0;0x1|C:0x0",
         4,
         {{{0, 0}, 'C'}, {{0, 1}, 'B'}},
         ""},
        {"a size without a shape falls back to the full matrix",
         "AB:6x8;6x7",
         5,
         {{{6, 8}, 'A'}, {{6, 7}, 'B'}, {{0, 0}, '*'}},
         "no board shape has size 5"},
        {"a damaged string gives an empty board",
         "CAT0x0",
         7,
         {{{0, 0}, '*'}, {{2, 0}, '-'}},
         "cannot read the solution string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        px::test::LogCapture log;
        BoardModel m;
        m.load(c.solution, c.size);
        for (auto [p, content] : c.cells)
            EXPECT_EQ(m.content(p), content) << p.row << "x" << p.column;
        // A message must appear exactly once, and a case without one fails on any logged line.
        if (*c.logged)
            EXPECT_EQ(log.count(c.logged), 1);
        else
            EXPECT_TRUE(log.lines().empty());
    }
}

TEST(BoardModel, KeepsTheWordsInOrderAndTheMatrixSize) {
    BoardModel m;
    m.load("TEAS:1x0;1x1;2x1;1x2|EAT:0x0;0x1;0x2", 7);
    EXPECT_EQ(m.words(), (std::vector<std::string>{"TEAS", "EAT"}));
    EXPECT_EQ(m.rows(), 3);
    EXPECT_EQ(m.columns(), 3);
    EXPECT_EQ(m.letterCount(), 7);
    EXPECT_EQ(m.cell({2, 0}).row, -1);  // off the board
    EXPECT_EQ(m.cell({2, 1}).row, 2);
}

TEST(BoardModel, ATileThatLeftIsNoLongerANeighbour) {
    BoardModel m;
    m.load("EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", 7);
    auto keys = m.getNeighbours({1, 1});
    ASSERT_EQ(keys.size(), 6u);
    EXPECT_EQ(keys[0], "0x0xE");  // odd column: (r-1, c-1) first
    EXPECT_TRUE(m.touches({1, 1}, {0, 0}, 'E'));
    EXPECT_FALSE(m.touches({1, 1}, {0, 0}, 'A')) << "the key holds the letter";

    // Clearing keeps the cell in the neighbour list and changes only its letter, so the first key
    // goes from "0x0xE" to "0x0x0" and a lookup with the old letter no longer matches.
    m.clearCell({0, 0});
    EXPECT_EQ(m.content({0, 0}), '0');
    EXPECT_EQ(m.getNeighbours({1, 1})[0], "0x0x0");
    EXPECT_FALSE(m.touches({1, 1}, {0, 0}, 'E'));
    // Off-board cells stay off the board when cleared.
    m.clearCell({2, 0});
    EXPECT_EQ(m.content({2, 0}), '-');
}

}  // namespace
}  // namespace pondrix
