#pragma once
// The board of one quest as data: the quest's words and the board matrix filled from the
// solution string on the shape chosen by the level's size, the neighbour lists of the tiles, and
// which hidden word each letter was placed for.

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/BoardShape.h"

namespace pondrix {

/// One cell of the board matrix. Cells outside the board read row and column -1.
struct BoardCell {
    int row = -1;     ///< the matrix row
    int column = -1;  ///< the matrix column
    /// '-' not part of the board, '*' a position nothing was put on, a capital letter, or '0'
    /// once the tile of the position has left the board.
    char content = '-';
};

/// The matrix, the words and the neighbour rule of the loaded quest. Rebuilt at every load.
class BoardModel {
public:
    /// Content of a cell outside the board, of an unfilled position and of a tile that left.
    static constexpr char kOutside = '-';
    static constexpr char kEmpty = '*';
    static constexpr char kLeft = '0';

    /// Fills the words and the matrix from a solution string on the shape of size. A size with
    /// no shape falls back to the full 7 x 9 matrix, a damaged string gives a board without
    /// words, and letters placed outside the board are left out; each with one log line.
    void load(std::string_view solution, int size);

    /// The quest's words in solution-string order, as written.
    const std::vector<std::string>& words() const { return words_; }
    /// The positions each word's letters were placed on, in letter order.
    const std::vector<std::vector<TilePosition>>& wordCells() const { return wordCells_; }
    /// The matrix's rows.
    int rows() const { return rows_; }
    /// The matrix's columns.
    int columns() const { return columns_; }
    /// The level size the board was built for.
    int size() const { return size_; }
    /// Total number of letters over all words.
    int letterCount() const;

    /// The cell at p; a cell outside the matrix reads as not part of the board.
    BoardCell cell(TilePosition p) const;
    /// The content of position p (see BoardCell::content).
    char content(TilePosition p) const { return cell(p).content; }
    /// Marks the tile at p as gone (content 0).
    void clearCell(TilePosition p);

    /// The tile key of a cell: row, "x", column, "x" and content.
    static std::string tileKey(int row, int column, char content);
    /// The keys of the cells next to p in candidate order, whatever they hold; positions that
    /// are empty, off the board or whose tile has left can never match a tile's key.
    std::vector<std::string> getNeighbours(TilePosition p) const;
    /// Whether a tile at p touches the tile at other that shows otherLetter: the neighbour list
    /// of p holds other's key.
    bool touches(TilePosition p, TilePosition other, char otherLetter) const;

private:
    std::vector<std::string> words_;
    std::vector<std::vector<TilePosition>> wordCells_;
    std::vector<BoardCell> cells_;
    int rows_ = 0;
    int columns_ = 0;
    int size_ = 0;
};

}  // namespace pondrix
