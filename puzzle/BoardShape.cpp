/*
 * Defines the board outlines as rows of text and turns each into numbered positions with a bit
 * mask of neighbours per position. The table is built once, and forSize hands out pointers into
 * it. Positions are numbered row by row, and that number is both the index into the arrays and the
 * bit in a mask, so the order of the drawing fixes them. The remaining functions answer questions
 * of geometry on a honeycomb whose odd columns stand half a tile higher.
 */
#include "puzzle/BoardShape.h"

#include <cstring>
#include <vector>

namespace pondrix {

namespace {

// The shapes as drawn, row 0 first: "o" is a board position, "." a cell outside the board.
constexpr const char* k4[] = {"ooo", ".o."};
// All rows of a shape need the same length, because the constructor takes the column count from
// the first row alone.
constexpr const char* k7[] = {"ooo", "ooo", ".o."};
constexpr const char* k12[] = {"ooooo", "ooooo", ".o.o."};
// The size is the number of positions drawn: 1 + 5 + 5 + 3 = 14.
constexpr const char* k14[] = {"..o..", "ooooo", "ooooo", ".ooo."};
constexpr const char* k16[] = {"..ooo..", "ooooooo", ".ooooo.", "...o..."};
constexpr const char* k20[] = {".ooooo.", "ooooooo", ".ooooo.", ".o.o.o."};
constexpr const char* k24[] = {"ooooooo", "ooooooo", "ooooooo", ".o.o.o."};
constexpr const char* k28[] = {"..o.o..", "ooooooo", "ooooooo", "ooooooo", ".ooooo."};
constexpr const char* k34[] = {"....o....", "..ooooo..", "ooooooooo",
                               "ooooooooo", ".ooooooo.", "...ooo..."};
constexpr const char* k42[] = {"..o.o.o..", ".ooooooo.", "ooooooooo",
                               "ooooooooo", ".ooooooo.", ".ooooooo."};
constexpr const char* k50[] = {"..ooooo..", "ooooooooo", "ooooooooo", "ooooooooo",
                               "ooooooooo", ".ooooooo.", "...o.o..."};
constexpr const char* k58[] = {"ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo",
                               "ooooooooo", "ooooooooo", ".o.o.o.o."};
// Here the size is only a key and not a count: 7 rows of 9 make 63 positions, the most of any
// shape.
constexpr const char* k99[] = {"ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo",
                               "ooooooooo", "ooooooooo", "ooooooooo"};

std::vector<BoardShape> makeShapes() {
    std::vector<BoardShape> shapes;
    shapes.reserve(13);
    // The array's length becomes the span's length, and so the row count; each size must be
    // unique, since forSize returns the first match.
    shapes.emplace_back(4, k4);
    shapes.emplace_back(7, k7);
    shapes.emplace_back(12, k12);
    shapes.emplace_back(14, k14);
    shapes.emplace_back(16, k16);
    shapes.emplace_back(20, k20);
    shapes.emplace_back(24, k24);
    shapes.emplace_back(28, k28);
    shapes.emplace_back(34, k34);
    shapes.emplace_back(42, k42);
    shapes.emplace_back(50, k50);
    shapes.emplace_back(58, k58);
    shapes.emplace_back(99, k99);
    return shapes;
}

}  // namespace

BoardShape::BoardShape(int size, std::span<const char* const> rows)
    : size_(size),
      rows_(static_cast<int>(rows.size())),
      columns_(static_cast<int>(std::strlen(rows[0]))) {
    // -1 marks a cell that is not a position; the loop below replaces it for every "o".
    cellIndex_.fill(-1);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            if (rows[static_cast<std::size_t>(r)][c] != 'o') continue;
            // Takes the number before it is increased, so indexes run from 0 to count_ - 1; the
            // largest shape reaches 62, which fits in an int8_t.
            cellIndex_[static_cast<std::size_t>(r * columns_ + c)] =
                static_cast<std::int8_t>(count_);
            positions_[static_cast<std::size_t>(count_)] = {r, c};
            ++count_;
        }
    }
    // Needs a second pass, because a neighbour to the right or below has no index until the whole
    // shape has been read. In the shape of size 4, position 0x1 has index 1 and touches 0, 2 and
    // 3, so its mask is 1 + 4 + 8 = 13.
    for (int i = 0; i < count_; ++i) {
        PositionMask mask = 0;
        for (TilePosition n : candidates(positions_[static_cast<std::size_t>(i)])) {
            int j = indexOf(n);
            if (j >= 0) mask |= PositionMask{1} << j;
        }
        neighbours_[static_cast<std::size_t>(i)] = mask;
    }
}

std::span<const BoardShape> BoardShape::all() {
    // Immutable table, built on first use and shared by every caller.
    static const std::vector<BoardShape> shapes = makeShapes();
    // The vector lives until the program ends and is not changed, so spans and pointers into it
    // stay valid.
    return shapes;
}

const BoardShape* BoardShape::forSize(int size) {
    for (const BoardShape& shape : all()) {
        if (shape.size() == size) return &shape;
    }
    // Callers must be ready for null when no shape has the size.
    return nullptr;
}

// Lists up to six cells around p, column by column from the left. Only the bounds of the matrix
// are checked, so a result may lie outside the drawn shape. For example, 2x3 gives 1x2, 2x2, 1x3,
// 3x3, 1x4 and 2x4.
NeighbourList BoardShape::matrixNeighbours(TilePosition p, int rows, int columns) {
    const int r = p.row;
    const int c = p.column;
    // Odd columns stand half a tile higher, so their side neighbours are one row up compared
    // with those of an even column.
    const bool odd = (c % 2) != 0;
    const std::array<TilePosition, 6> all =
        odd ? std::array<TilePosition, 6>{{{r - 1, c - 1},
                                           {r, c - 1},
                                           {r - 1, c},
                                           {r + 1, c},
                                           {r - 1, c + 1},
                                           {r, c + 1}}}
            : std::array<TilePosition, 6>{
                  {{r, c - 1}, {r + 1, c - 1}, {r - 1, c}, {r + 1, c}, {r, c + 1}, {r + 1, c + 1}}};
    NeighbourList out;
    for (const TilePosition& n : all) {
        // Cells at the rim have fewer neighbours: 0x0 keeps only 1x0, 0x1 and 1x1.
        if (n.row >= 0 && n.row < rows && n.column >= 0 && n.column < columns) {
            out.cells[static_cast<std::size_t>(out.count++)] = n;
        }
    }
    return out;
}

bool BoardShape::areNeighbours(TilePosition a, TilePosition b) const {
    const int i = indexOf(a);
    const int j = indexOf(b);
    // Must come before the shift, which is undefined for a negative count.
    if (i < 0 || j < 0) return false;
    return (neighbourMask(i) >> j) & 1u;
}

bool BoardShape::inStraightLine(std::span<const TilePosition> tiles) {
    // Any two tiles form a line, so a direction is only tested from three on.
    if (tiles.size() < 3) return false;
    // Axial coordinates of the honeycomb: odd columns stand half a tile higher, so the row
    // shifts by half the column; a straight line then keeps one step in both coordinates.
    auto axialRow = [](TilePosition p) { return p.row - (p.column + 1) / 2; };
    // The first step sets the direction and the loop holds each later step to it. Tiles 2x0, 2x1,
    // 1x2 have axial rows 2, 1, 0 and are straight; 2x0, 2x1, 2x2 have 2, 1, 1 and zigzag. Only
    // equal steps are tested, not whether the tiles touch.
    const int stepColumn = tiles[1].column - tiles[0].column;
    const int stepRow = axialRow(tiles[1]) - axialRow(tiles[0]);
    for (std::size_t k = 2; k < tiles.size(); ++k) {
        if (tiles[k].column - tiles[k - 1].column != stepColumn ||
            axialRow(tiles[k]) - axialRow(tiles[k - 1]) != stepRow)
            return false;
    }
    return true;
}

// Gives the drawing back as one line, with rows parted by slashes: the shape of size 4 reads
// "ooo/.o.".
std::string BoardShape::pattern() const {
    std::string out;
    for (int r = 0; r < rows_; ++r) {
        if (r > 0) out += '/';
        for (int c = 0; c < columns_; ++c) out += isPosition({r, c}) ? 'o' : '.';
    }
    return out;
}

}  // namespace pondrix
