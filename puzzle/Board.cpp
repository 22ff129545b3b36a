/*
 * Turns the letters of a BoardModel into tile objects, lays them out as a honeycomb and scales the
 * whole clip to fit the screen. build works in unscaled units first, measures the result, then
 * scales and centres the board; fitHeight may shrink it further afterwards. Every change of scale
 * ends in snapLetters, because the letters are drawn for one particular scale. The tile list is
 * kept apart from the child order, so raising a tile does not disturb it.
 */
#include "puzzle/Board.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Shape.h"
#include "engine/Tweener.h"
#include "puzzle/BoardModel.h"
#include "puzzle/LetterItem.h"
#include "puzzle/PlayfieldHost.h"

namespace pondrix {

namespace {
constexpr double kLeftMargin = 100;
// Added to three quarters of a tile's width to give the column pitch, since neighbouring columns
// interlock.
constexpr double kGapAcross = 20;
constexpr double kGapDown = 14;

double topMargin(int size) {
    // These shapes have no odd column in their first row, so their top row stands half a tile
    // lower and needs only half the margin.
    return (size == 14 || size == 28 || size == 34 || size == 42) ? 100 : 200;
}
}  // namespace

Board::Board(PlayfieldHost& host) : host_(host), tasks_(host.tweens()) {
    name = "mc_letters";
    bg_ = &make<px::Shape>();
    bg_->name = "BG";
    // A transparent square of one unit, so that setting its width and height later amounts to
    // setting its scale.
    bg_->fillRect({0, 0, 1, 1}, px::Color::hex(0xFFFFFF, 0));
    bg_->mouseEnabled = false;
}

void Board::build(const BoardModel& model, double maxWidth, int visibleWidth) {
    // Running tweens on the board would go on changing the values set below.
    host_.tweens().killTweensOf(*this);
    for (LetterItem* t : tiles_) destroyOwned(*t);
    tiles_.clear();
    // Back to one unit before measuring; otherwise localBounds would take in the size left from
    // the previous quest, and a smaller board would keep the old extent.
    bg_->scaleX = bg_->scaleY = 1;

    const double w = LetterItem::kWidth, h = LetterItem::kHeight;
    const double top = topMargin(model.size());
    for (int r = 0; r < model.rows(); ++r) {
        for (int c = 0; c < model.columns(); ++c) {
            const char content =
                static_cast<char>(std::toupper(static_cast<unsigned char>(model.content({r, c}))));
            // Only cells that hold a letter get a tile; the kLeft test keeps tiles that have
            // already gone from coming back on a rebuild.
            if (content == BoardModel::kEmpty || content == BoardModel::kOutside ||
                content == BoardModel::kLeft)
                continue;
            auto& tile = make<LetterItem>(host_, content, r, c);
            tile.x = kLeftMargin + c * (0.75 * w + kGapAcross);
            tile.y = top + r * (h + kGapDown);
            if (c % 2 == 1) tile.y -= h / 2;
            tiles_.push_back(&tile);
        }
    }

    // The background spans the board from its own origin to the far edges of the tiles.
    bg_->scaleX = bg_->scaleY = 1;
    scaleX = scaleY = 1;
    px::Rect b = localBounds();
    // Uses the far edge rather than the width of the bounds because the background starts at 0, so
    // the left and top margins count as part of the board.
    bg_->setWidth(b.right());
    bg_->setHeight(b.bottom());

    // The height is fitted first and its scale copied to the width. If that is too wide, the width
    // decides instead: a board 500 wide and 380 high with maxWidth 400 ends up 400 by 304.
    setHeight(kHeight);
    scaleX = scaleY;
    if (width() > maxWidth) {
        setWidth(maxWidth);
        scaleY = scaleX;
    }
    x = std::floor((visibleWidth - width()) / 2);

    if (host_.testMode()) {
        const auto& cells = model.wordCells();
        for (std::size_t wi = 0; wi < cells.size(); ++wi)
            for (std::size_t k = 0; k < cells[wi].size(); ++k)
                if (LetterItem* t = tileAt(cells[wi][k]))
                    t->showTestMark(static_cast<int>(wi), static_cast<int>(k + 1));
    }
    snapLetters();
}

void Board::fitHeight(double maxHeight, int visibleWidth) {
    // A limit of zero or less means no limit, and the board is never enlarged here.
    if (height() <= maxHeight || maxHeight <= 0) return;
    setHeight(maxHeight);
    scaleX = scaleY;
    x = std::floor((visibleWidth - width()) / 2);
    // The letters were drawn for the larger scale; draw them again so they stay sharp.
    snapLetters();
}

void Board::snapLetters() {
    // Combines both scales: a board at 0.5 on a device at 2 gives 1 pixel per unit.
    const double pxPerUnit = scaleX * host_.deviceScale();
    for (LetterItem* t : tiles_) t->showLetter(pxPerUnit);
}

void Board::animateIn() {
    for (std::size_t n = 0; n < tiles_.size(); ++n) {
        LetterItem& t = *tiles_[n];
        // Stops an entrance still under way, which would fight over the same scale.
        host_.tweens().killTweensOf(t);
        t.scaleX = t.scaleY = 0.01;
        // Each tile starts 0.01 s after the one before: with 60 tiles the last starts at 0.59 s
        // and is full size at 1.09 s.
        tasks_.to(t, 0.5, {.scaleX = 1, .scaleY = 1},
                  {.delay = 0.01 * static_cast<double>(n), .ease = px::Ease::EaseOutBack});
    }
}

LetterItem* Board::tileAt(TilePosition p) const {
    for (LetterItem* t : tiles_)
        if (t->i == p.row && t->j == p.column) return t;
    return nullptr;
}

bool Board::holds(const LetterItem* tile) const {
    // Compares addresses only and never reads through the pointer, so null or a tile already
    // destroyed simply gives false.
    return std::find(tiles_.begin(), tiles_.end(), tile) != tiles_.end();
}

void Board::removeTile(LetterItem& tile) {
    auto it = std::find(tiles_.begin(), tiles_.end(), &tile);
    if (it == tiles_.end()) return;
    tiles_.erase(it);
    // The tweens must go before the tile does, or they would act on a destroyed object. The
    // caller's reference is invalid after this, and the BoardModel's cell is not changed here.
    host_.tweens().killTweensOf(tile);
    destroyOwned(tile);
}

void Board::bringToFront(LetterItem& tile) {
    // The last child is drawn on top. The background stays at index 0, and tiles_ keeps its
    // creation order.
    setChildIndex(tile, numChildren() - 1);
}

}  // namespace pondrix
