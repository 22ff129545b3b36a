#pragma once
// The thirteen board shapes of the puzzles and the neighbour rule of their hexagonal tiles.
//
// A shape is a matrix of rows by columns in which some cells are board positions. Columns with an
// odd index stand half a tile higher than even ones, which gives every position up to six
// neighbours. The class knows nothing of drawing: the puzzle screen, the content validator and the
// puzzle generator all use it.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace pondrix {

/// One cell of a board matrix: row counted from 0 at the top, column from 0 at the left.
struct TilePosition {
    int row = 0;     ///< the matrix row, from 0
    int column = 0;  ///< the matrix column, from 0

    /// Same row and column.
    bool operator==(const TilePosition&) const = default;
};

/// Up to six cells next to a position, in the fixed candidate order of the neighbour rule.
struct NeighbourList {
    std::array<TilePosition, 6> cells{};  // the first `count` entries are used
    int count = 0;                        ///< how many entries of cells are used

    /// Range access over the used entries, for range-for loops and algorithms.
    const TilePosition* begin() const { return cells.data(); }
    /// The end of the used entries.
    const TilePosition* end() const { return cells.data() + count; }
    /// How many entries are used.
    std::size_t size() const { return static_cast<std::size_t>(count); }
    /// Entry i, which must be below size().
    const TilePosition& operator[](std::size_t i) const { return cells[i]; }
};

/// One of the board shapes: which cells of its matrix are positions, and their neighbours.
class BoardShape {
public:
    /// Largest matrix of any shape.
    static constexpr int kMaxRows = 7;
    static constexpr int kMaxColumns = 9;
    static constexpr int kMaxPositions = kMaxRows * kMaxColumns;

    /// A set of board positions, bit i standing for the position of index i (see indexOf).
    using PositionMask = std::uint64_t;

    /// The shape selected by a level's `size`, or nullptr when no shape has that size.
    static const BoardShape* forSize(int size);

    /// All thirteen shapes, smallest size first. The objects live for the whole program.
    static std::span<const BoardShape> all();

    /// The neighbour rule on its own: the cells next to p, in candidate order, that lie inside a
    /// matrix of rows by columns, whether or not they are board positions. This is what the
    /// puzzle screen's `getNeighbours` lists.
    static NeighbourList matrixNeighbours(TilePosition p, int rows, int columns);

    /// The `size` attribute value that selects this shape (63 positions for size 99).
    int size() const { return size_; }
    /// Matrix dimensions.
    int rows() const { return rows_; }
    /// The matrix's columns.
    int columns() const { return columns_; }
    /// Number of board positions.
    int positionCount() const { return count_; }

    /// True when p lies inside the matrix (board position or not).
    bool inMatrix(TilePosition p) const {
        return p.row >= 0 && p.row < rows_ && p.column >= 0 && p.column < columns_;
    }
    /// True when p is a board position of this shape.
    bool isPosition(TilePosition p) const { return indexOf(p) >= 0; }
    /// Index of a board position, counting positions row by row from 0; -1 for anything else.
    int indexOf(TilePosition p) const {
        return inMatrix(p) ? cellIndex_[static_cast<std::size_t>(p.row * columns_ + p.column)] : -1;
    }
    /// Board position of an index from 0 to positionCount() - 1.
    TilePosition positionAt(int index) const { return positions_[static_cast<std::size_t>(index)]; }
    /// All board positions, row by row, each row from left to right.
    std::span<const TilePosition> positions() const {
        return {positions_.data(), static_cast<std::size_t>(count_)};
    }
    /// Every board position as a mask.
    PositionMask allPositions() const {
        return count_ == 64 ? ~PositionMask{0} : (PositionMask{1} << count_) - 1;
    }

    /// Cells next to p inside this shape's matrix, in candidate order (matrixNeighbours).
    NeighbourList candidates(TilePosition p) const { return matrixNeighbours(p, rows_, columns_); }
    /// Board positions next to the position of an index, as a mask.
    PositionMask neighbourMask(int index) const {
        return neighbours_[static_cast<std::size_t>(index)];
    }
    /// True when a and b are both board positions and touch.
    bool areNeighbours(TilePosition a, TilePosition b) const;

    /// True when the tiles of a word of three or more letters run in one straight line of the
    /// honeycomb, every step going the same way; such words are the easiest to spot.
    static bool inStraightLine(std::span<const TilePosition> tiles);

    /// The shape drawn as text, rows separated by "/", "o" a position and "." none.
    std::string pattern() const;

    /// Builds a shape from its pattern; used only for the fixed table.
    BoardShape(int size, std::span<const char* const> rows);

private:
    int size_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    int count_ = 0;
    std::array<std::int8_t, kMaxPositions> cellIndex_{};
    std::array<TilePosition, kMaxPositions> positions_{};
    std::array<PositionMask, kMaxPositions> neighbours_{};
};

}  // namespace pondrix
