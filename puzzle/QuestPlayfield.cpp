#include "puzzle/QuestPlayfield.h"

#include <algorithm>
#include <cmath>

#include "engine/Shape.h"
#include "puzzle/AnswerSlots.h"
#include "puzzle/Board.h"
#include "puzzle/HintsButton.h"
#include "puzzle/LetterDrop.h"
#include "puzzle/LetterItem.h"
#include "puzzle/PlayfieldHost.h"
#include "puzzle/StackLayout.h"
#include "puzzle/SwipeInput.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WordCaption.h"
#include "puzzle/WordItemBottom.h"

namespace pondrix {

namespace {
// The answer band is at least this high, and leaves this much room around the slots.
constexpr double kMinBand = 96;
constexpr double kBandPadding = 14;
// Grown slots go up in these steps, and leave the stack at least this much free space above
// (and below) it, so its gaps stay whole.
constexpr double kSlotScaleStep = 0.05;
constexpr double kRoomKept = 3 * StackLayout::kMaxGap;
// Where the tutorial hand's fingertip touches a tile, from its centre, and how high the hand
// is drawn, in tile units: below the letter on its right (or, mirrored, on its left), clear of
// its letter and of its neighbours'.
constexpr px::Point kHandOnTile{66, 35};
constexpr double kHandSize = 48;
// Where the fingertip passes under a letter from one side of its tile to the other: low enough
// that the finger clears the letter's foot.
constexpr px::Point kHandUnderLetter{50, 50};
}  // namespace

QuestPlayfield::QuestPlayfield(PlayfieldHost& host, int visibleWidth)
    : visibleWidth_(visibleWidth) {
    name = "playfield";
    hintsButton_ = std::make_unique<HintsButton>(host);
    band_ = &make<px::Shape>();
    band_->name = "mc_letters_bottom_bg";
    band_->mouseEnabled = false;
    caption_ = &make<WordCaption>(host);
    board_ = &make<Board>(host);
    slots_ = &make<AnswerSlots>(host);
    hand_ = &make<TutorialHand>(host);

    swipe_ = std::make_unique<SwipeInput>(host, model_, *board_, *caption_, *hand_);
    drop_ = std::make_unique<LetterDrop>(host, model_, *board_, *slots_);
    hints_ = std::make_unique<Hints>(host, *slots_, *hintsButton_);

    swipe_->onWordAccepted().connect(
        [this](const std::vector<LetterItem*>& tiles, const std::string& word) {
            wordAccepted(tiles, word);
        });
    swipe_->onChecked().connect([this] { hints_->calculateHint(); });
    drop_->onFinished().connect([this] { checkAllWords(); });
}

QuestPlayfield::~QuestPlayfield() {
    // The parts that listen go first, then the drop, while the display parts still stand.
    hints_.reset();
    swipe_.reset();
    drop_.reset();
}

void QuestPlayfield::setStackBounds(double top, double bottom, std::optional<double> clearAbove) {
    stackTop_ = top;
    stackBottom_ = bottom;
    clearAbove_ = clearAbove.value_or(bottom);
}

void QuestPlayfield::load(const QuestSetup& setup, HintAccount& account) {
    drop_->cancel();
    model_.load(setup.solution, setup.size);
    swipe_->reset(setup.tutorial);
    board_->build(model_, setup.lineWidth, visibleWidth_);
    board_->animateIn();
    slots_->build(model_.words());
    layOut(setup);
    slots_->animateIn();
    hints_->load(account);
}

double QuestPlayfield::bandHeightFor(double slotScale) const {
    // The band grows with the lines of slots, so long quests keep all their slots on it.
    return std::max(kMinBand, std::ceil(slots_->localBounds().h * slotScale + 2 * kBandPadding));
}

double QuestPlayfield::growSlots(const QuestSetup& setup, const StackInput& stack) {
    slots_->scaleX = slots_->scaleY = 1;
    const std::size_t lines = slots_->flow(setup.lineWidth);
    // On a tall screen the slots would sit small in a wide band: they grow as far as they
    // keep their number of lines, the board keeps its size and the stack keeps whole gaps.
    // Grown lines flow in fewer of the slots' own units, so they still span the line width.
    StackInput grown = stack;
    grown.bottom = clearAbove_;
    const int steps =
        static_cast<int>(std::floor((setup.largestSlotScale - 1) / kSlotScaleStep + 1e-9));
    for (int n = steps; n > 0; --n) {
        const double scale = 1 + n * kSlotScaleStep;
        if (slots_->flow(setup.lineWidth / scale) != lines) continue;
        grown.bandHeight = bandHeightFor(scale);
        if (StackLayout::compute(grown).free < kRoomKept) continue;
        slots_->scaleX = slots_->scaleY = scale;
        return grown.bandHeight;
    }
    slots_->flow(setup.lineWidth);
    return bandHeightFor(1);
}

void QuestPlayfield::layOut(const QuestSetup& setup) {
    caption_->x = std::floor((visibleWidth_ - caption_->width()) / 2);
    StackInput stack{.top = stackTop_,
                     .bottom = stackBottom_,
                     .captionHeight = caption_->height(),
                     .boardHeight = board_->height(),
                     .bandHeight = 0};
    stack.bandHeight = growSlots(setup, stack);
    const double bandHeight = stack.bandHeight;
    band_->clear();
    band_->fillRect({0, 0, double(visibleWidth_), bandHeight}, px::Color::hex(0xFFFFFF, 34),
                    px::Color::hex(0xFFFFFF, 14));
    band_->fillRect({0, 0, double(visibleWidth_), 2}, px::Color::hex(0xFFFFFF, 60));
    band_->fillRect({0, bandHeight - 2, double(visibleWidth_), 2}, px::Color::hex(0x0B1A3A, 50));

    // On a short screen a quest with many slot lines would push its last slots under the
    // buttons: the board gives up height instead, and the parts follow each other from the
    // top bar down to the buttons.
    StackInput clear = stack;
    clear.bottom = clearAbove_;
    if (StackLayout::boardRoom(clear) < stack.boardHeight) {
        board_->fitHeight(StackLayout::boardRoom(clear), visibleWidth_);
        stack.boardHeight = board_->height();
        stack.bottom = clearAbove_;
    }
    StackPlaces p = StackLayout::compute(stack);
    caption_->y = p.captionY;
    board_->y = p.boardY;
    band_->y = p.bandY;
    slots_->x = std::floor((visibleWidth_ - setup.lineWidth) / 2);
    // The slots are centred on the band by what they draw (their first line starts a little
    // above the area's origin).
    const px::Rect area = slots_->localBounds();
    slots_->y = std::floor(p.bandY + bandHeight / 2 - (area.h / 2 + area.y) * slots_->scaleY);

    aimHand();
}

void QuestPlayfield::aimHand() {
    // The fingertip traces the first word over its own tiles. The hand hangs down from the
    // fingertip, so on a step down and to the right it would sweep over the next letter, and on
    // a step up and to the left over the one it leaves: those steps touch the tiles on their
    // left instead, and the fingertip crosses under the letter where the side changes.
    std::vector<LetterItem*> tiles;
    if (!model_.wordCells().empty())
        for (TilePosition cell : model_.wordCells().front())
            if (LetterItem* tile = board_->tileAt(cell)) tiles.push_back(tile);
    auto leftSide = [&tiles](std::size_t from) {
        const double dx = tiles[from + 1]->x - tiles[from]->x;
        const double dy = tiles[from + 1]->y - tiles[from]->y;
        return dx * dy > 0;
    };
    std::vector<px::Point> points;
    auto at = [&](const LetterItem& tile, px::Point offset) {
        const px::Point p{board_->x + (tile.x + offset.x) * board_->scaleX,
                          board_->y + (tile.y + offset.y) * board_->scaleY};
        if (points.empty() || points.back().x != p.x || points.back().y != p.y) points.push_back(p);
    };
    auto sided = [](px::Point offset, bool left) {
        return px::Point{left ? -offset.x : offset.x, offset.y};
    };
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const bool in = k > 0 && leftSide(k - 1);
        const bool out = k + 1 < tiles.size() && leftSide(k);
        if (k > 0) at(*tiles[k], sided(kHandOnTile, in));
        if (k > 0 && k + 1 < tiles.size() && in != out) {
            at(*tiles[k], sided(kHandUnderLetter, in));
            at(*tiles[k], sided(kHandUnderLetter, out));
        }
        if (k + 1 < tiles.size()) at(*tiles[k], sided(kHandOnTile, out));
    }
    if (tiles.size() == 1) at(*tiles.front(), kHandOnTile);
    if (points.empty()) points.push_back({board_->x, board_->y});
    hand_->trace(std::move(points), kHandSize * board_->scaleY);
}

void QuestPlayfield::startListening() {
    swipe_->startListening();
    hints_->startListening();
}

void QuestPlayfield::stopListening() {
    swipe_->stopListening();
    hints_->stopListening();
}

void QuestPlayfield::setInputEnabled(bool enabled) {
    swipe_->setEnabled(enabled);
}

void QuestPlayfield::changeHints() {
    hints_->changeHints();
}

double QuestPlayfield::hintsButtonAlpha() const {
    return hints_->buttonAlpha();
}

const std::vector<std::string>& QuestPlayfield::wordsFound() const {
    return swipe_->wordsFound();
}

bool QuestPlayfield::allFound() const {
    return swipe_->wordsFound().size() >= model_.words().size();
}

void QuestPlayfield::wordAccepted(const std::vector<LetterItem*>& tiles, const std::string& word) {
    WordItemBottom* slot = slots_->firstSlotOf(word);
    if (!slot) return;
    slot->found = true;
    drop_->sendLettersToBottom(tiles, *slot);
    wordAccepted_.emit(word);
}

void QuestPlayfield::checkAllWords() {
    if (!allFound()) return;
    allWordsFound_.emit();
}

bool QuestPlayfield::chain(const std::string& word, std::size_t k,
                           std::vector<LetterItem*>& path) const {
    if (k == word.size()) return true;
    for (LetterItem* t : board_->tiles()) {
        if (t->inUse || t->letter != word[k]) continue;
        if (std::find(path.begin(), path.end(), t) != path.end()) continue;
        if (k > 0 &&
            !model_.touches({t->i, t->j}, {path.back()->i, path.back()->j}, path.back()->letter))
            continue;
        path.push_back(t);
        if (chain(word, k + 1, path)) return true;
        path.pop_back();
    }
    return false;
}

std::vector<px::Point> QuestPlayfield::swipePath(const std::string& word) const {
    std::vector<LetterItem*> path;
    // The word's own tiles first, when they all still stand free.
    const auto& words = model_.words();
    for (std::size_t w = 0; w < words.size() && path.empty(); ++w) {
        if (words[w] != word) continue;
        std::vector<LetterItem*> own;
        for (TilePosition p : model_.wordCells()[w]) {
            LetterItem* t = board_->tileAt(p);
            if (!t || t->inUse || t->letter != word[own.size()]) break;
            if (!own.empty() &&
                !model_.touches(p, {own.back()->i, own.back()->j}, own.back()->letter))
                break;
            own.push_back(t);
        }
        if (own.size() == word.size()) path = own;
    }
    if (path.empty() && !word.empty() && !chain(word, 0, path)) path.clear();
    std::vector<px::Point> points;
    for (LetterItem* t : path) points.push_back(t->localToGlobal({0, 0}));
    return points;
}

}  // namespace pondrix
