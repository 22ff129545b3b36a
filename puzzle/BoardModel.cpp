/*
 * Parses a solution string into words and positions and writes the letters into a row-by-row
 * matrix of cells. load marks the shape's positions as empty first and then puts letters on them;
 * clearCell later overwrites a letter when its tile goes. Adjacency is tested by comparing text
 * keys that include a cell's present content, so clearing a cell also ends its contact with its
 * neighbours.
 */
#include "puzzle/BoardModel.h"

#include "engine/Log.h"
#include "puzzle/SolutionString.h"

namespace pondrix {

namespace {
// Must name a shape that exists, as load uses the result of this second lookup without a null
// check.
constexpr int kFallbackSize = 99;
}

void BoardModel::load(std::string_view solution, int size) {
    words_.clear();
    wordCells_.clear();
    // Keeps the size asked for, even when the fallback shape is used.
    size_ = size;
    const BoardShape* shape = BoardShape::forSize(size);
    if (!shape) {
        px::logLine("board: no board shape has size " + std::to_string(size) +
                    "; using the full matrix");
        shape = BoardShape::forSize(kFallbackSize);
    }
    rows_ = shape->rows();
    columns_ = shape->columns();
    // Every cell starts as outside the board. The index is row * columns + column, so 2x3 on 9
    // columns is cell 21.
    cells_.assign(static_cast<std::size_t>(rows_ * columns_), BoardCell{});
    for (TilePosition p : shape->positions())
        cells_[static_cast<std::size_t>(p.row * columns_ + p.column)] = {p.row, p.column, kEmpty};

    ParsedSolution parsed = SolutionString::parse(solution);
    if (!parsed.ok()) {
        px::logLine("board: cannot read the solution string: " + parsed.error);
        // The shape's positions stay in place, all empty, so a Board built from this has no tiles.
        return;
    }
    for (const SolutionWord& w : parsed.words) {
        words_.push_back(w.word);
        // Stored before the positions are checked, so wordCells can include a position that has no
        // letter on the board.
        wordCells_.push_back(w.tiles);
        for (std::size_t k = 0; k < w.tiles.size(); ++k) {
            TilePosition p = w.tiles[k];
            if (!shape->isPosition(p)) {
                px::logLine("board: " + w.word + " puts a letter on " + std::to_string(p.row) +
                            "x" + std::to_string(p.column) + ", which is not on the board");
                continue;
            }
            // When two coordinates name the same cell the later one wins.
            cells_[static_cast<std::size_t>(p.row * columns_ + p.column)].content = w.word[k];
        }
    }
}

int BoardModel::letterCount() const {
    int n = 0;
    // Counts the letters of the words, not filled cells: a cell shared by two words counts twice,
    // and letters left off the board count too.
    for (const std::string& w : words_) n += static_cast<int>(w.size());
    return n;
}

BoardCell BoardModel::cell(TilePosition p) const {
    if (p.row < 0 || p.row >= rows_ || p.column < 0 || p.column >= columns_) return {};
    return cells_[static_cast<std::size_t>(p.row * columns_ + p.column)];
}

void BoardModel::clearCell(TilePosition p) {
    if (p.row < 0 || p.row >= rows_ || p.column < 0 || p.column >= columns_) return;
    BoardCell& c = cells_[static_cast<std::size_t>(p.row * columns_ + p.column)];
    // The cell keeps its row and column, and a cell outside the shape stays outside.
    if (c.content != kOutside) c.content = kLeft;
}

std::string BoardModel::tileKey(int row, int column, char content) {
    // For row 2, column 5 and T the key is "2x5xT"; once that cell is cleared its key reads
    // "2x5x0".
    return std::to_string(row) + "x" + std::to_string(column) + "x" + std::string(1, content);
}

std::vector<std::string> BoardModel::getNeighbours(TilePosition p) const {
    std::vector<std::string> keys;
    for (TilePosition n : BoardShape::matrixNeighbours(p, rows_, columns_)) {
        BoardCell c = cell(n);
        keys.push_back(tileKey(c.row, c.column, c.content));
    }
    return keys;
}

bool BoardModel::touches(TilePosition p, TilePosition other, char otherLetter) const {
    // The letter must equal the stored content exactly, including its case, or the keys differ.
    const std::string key = tileKey(other.row, other.column, otherLetter);
    for (const std::string& k : getNeighbours(p))
        if (k == key) return true;
    return false;
}

}  // namespace pondrix
