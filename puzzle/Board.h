#pragma once
// The board clip `mc_letters`: its first child is the background BG, then one tile per letter of
// the board matrix, named letter_RxC, laid out in the honeycomb, scaled to 380 units high (and at
// most a given width) and centred across the visible area.

#include <vector>

#include "engine/DisplayObject.h"
#include "engine/TaskScope.h"
#include "puzzle/BoardShape.h"

namespace px {
class Shape;
}

namespace pondrix {

class BoardModel;
class LetterItem;
class PlayfieldHost;

/// The tiles of one quest. Owns its tiles; the host outlives the board.
class Board : public px::DisplayObject {
public:
    /// Height of the laid-out board in design units.
    static constexpr double kHeight = 380;

    /// Builds the empty board on host, which must outlive it.
    explicit Board(PlayfieldHost& host);

    /// Discards the old tiles and makes, places and scales the tiles of model's matrix; at most
    /// maxWidth units wide, centred across visibleWidth. In the test build the tiles show their
    /// word's colour and their letter numbers.
    void build(const BoardModel& model, double maxWidth, int visibleWidth);
    /// Shrinks the board, keeping its aspect and centre line, until it is at most maxHeight
    /// high; a board already low enough is left alone.
    void fitHeight(double maxHeight, int visibleWidth);
    /// The tiles' entrance: each grows from nothing, one after the other.
    void animateIn();

    /// The tiles in creation order (row by row, left to right); tiles that left are gone.
    const std::vector<LetterItem*>& tiles() const { return tiles_; }
    /// The tile standing at p, or null.
    LetterItem* tileAt(TilePosition p) const;
    /// Whether tile is one of this board's tiles.
    bool holds(const LetterItem* tile) const;
    /// Takes a tile off the board for good (it has landed in its slot).
    void removeTile(LetterItem& tile);
    /// Puts a tile above all the others.
    void bringToFront(LetterItem& tile);

    /// The class name shown in tree dumps.
    const char* className() const override { return "Board"; }

private:
    /// Draws every tile's letter as a picture at the board's present scale.
    void snapLetters();
    PlayfieldHost& host_;
    px::Shape* bg_ = nullptr;
    std::vector<LetterItem*> tiles_;
    px::TaskScope tasks_;  ///< the tiles' growing in
};

}  // namespace pondrix
