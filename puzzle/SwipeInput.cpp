/*
 * Turns the stage's pointer events into a path of tiles and judges the word on release. pointer()
 * starts, extends or ends the path according to the phase and tracing_; slideOnto() and offer()
 * decide whether a tile joins or the last one leaves, and recordLetter() and unRecordLetter() keep
 * path_, the caption and the tiles' inUse flags in step. currentLetter_ and previousLetter_ mirror
 * the last two entries of path_ during a trace. checkWord() hands an accepted path to the
 * listeners, while a rejected or interrupted one goes through letGo().
 */
#include "puzzle/SwipeInput.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Stage.h"
#include "puzzle/Board.h"
#include "puzzle/BoardModel.h"
#include "puzzle/LetterItem.h"
#include "puzzle/PlayfieldHost.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WordCaption.h"

namespace pondrix {

SwipeInput::SwipeInput(PlayfieldHost& host, BoardModel& model, Board& board, WordCaption& caption,
                       TutorialHand& hand)
    : host_(host), model_(model), board_(board), caption_(caption), hand_(hand) {}

SwipeInput::~SwipeInput() {
    stopListening();
}

void SwipeInput::reset(bool tutorial) {
    tutorial_ = tutorial;
    tracing_ = false;
    path_.clear();
    currentLetter_ = previousLetter_ = nullptr;
    wordsFound_.clear();
    caption_.clear();
    if (tutorial_)
        hand_.point();
    else
        hand_.rest();
}

void SwipeInput::startListening() {
    if (listener_) return;
    px::Stage& stage = host_.stage();
    listener_ = stage.onStagePointer().connect([this](const px::PointerEvent& e) { pointer(e); });
    // A game sent to the background never hears the finger lift; the path ends there, so the
    // player's next press starts a new one.
    deactivateListener_ = stage.onDeactivate().connect([this] { endTracing(); });
}

// Clearing both ids lets startListening() connect again; a path cut off here is let go, as no
// release will arrive to judge it.
void SwipeInput::stopListening() {
    if (!listener_) return;
    host_.stage().onStagePointer().disconnect(listener_);
    host_.stage().onDeactivate().disconnect(deactivateListener_);
    listener_ = deactivateListener_ = 0;
    endTracing();
}

void SwipeInput::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled_) endTracing();
}

void SwipeInput::endTracing() {
    if (!tracing_) return;
    tracing_ = false;
    letGo();
}

// A second press while tracing is ignored, and once endTracing() has run, the moves and release
// left over from that finger do nothing until the next press.
void SwipeInput::pointer(const px::PointerEvent& e) {
    switch (e.phase) {
        case px::PointerPhase::Press:
            if (!tracing_) onMouseDown(e);
            break;
        case px::PointerPhase::Move:
            if (tracing_) onMouseMove(e);
            break;
        case px::PointerPhase::Release:
            if (tracing_) onMouseUp();
            break;
        case px::PointerPhase::Tap:
            break;
    }
}

LetterItem* SwipeInput::tileUnder(const px::PointerEvent& e) const {
    LetterItem* tile = LetterItem::fromHitArea(e.target);
    return tile && board_.holds(tile) ? tile : nullptr;
}

void SwipeInput::onMouseDown(const px::PointerEvent& e) {
    if (host_.animating() || !enabled_) return;
    if (tutorial_) hand_.rest();
    // Tracing starts even when the press misses every tile, so the finger can slide onto its first
    // tile later.
    tracing_ = true;
    lastPoint_ = e.stagePoint;
    path_.clear();
    currentLetter_ = previousLetter_ = nullptr;
    if (LetterItem* tile = tileUnder(e); tile && !tile->inUse) offer(*tile);
}

void SwipeInput::onMouseMove(const px::PointerEvent& e) {
    LetterItem* under = tileUnder(e);
    // A fast finger moves past whole tiles between two samples: the tiles it passed over come
    // first, in the order it crossed them, as a slower finger's samples would have.
    for (LetterItem* tile : tilesCrossed(lastPoint_, e.stagePoint, under)) slideOnto(*tile);
    lastPoint_ = e.stagePoint;
    if (under) slideOnto(*under);
}

std::vector<LetterItem*> SwipeInput::tilesCrossed(px::Point from, px::Point to,
                                                  const LetterItem* end) const {
    // entryAlong() yields a value only for tiles the segment meets, and sorting by it gives the
    // crossing order; equal values keep the board's order.
    std::vector<std::pair<double, LetterItem*>> crossed;
    for (LetterItem* tile : board_.tiles())
        if (tile != end)
            if (std::optional<double> at = tile->entryAlong(from, to))
                crossed.emplace_back(*at, tile);
    std::stable_sort(crossed.begin(), crossed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LetterItem*> tiles;
    for (const auto& [at, tile] : crossed) tiles.push_back(tile);
    return tiles;
}

void SwipeInput::slideOnto(LetterItem& tile) {
    if (!tile.inUse)
        offer(tile);
    else if (&tile == previousLetter_)
        unRecordLetter();
    // Any other tile of the path changes nothing: a path never crosses itself.
}

void SwipeInput::onMouseUp() {
    // Cleared before the signals go out, so a listener that disables the input or stops listening
    // finds no path to let go.
    tracing_ = false;
    if (currentLetter_) checkWord();
    if (tutorial_) hand_.point();
}

void SwipeInput::offer(LetterItem& tile) {
    if (!currentLetter_) {
        recordLetter(tile);
        return;
    }
    if (model_.touches({tile.i, tile.j}, {currentLetter_->i, currentLetter_->j},
                       currentLetter_->letter))
        recordLetter(tile);
}

void SwipeInput::recordLetter(LetterItem& tile) {
    // After C and A, adding T makes previousLetter_ A and currentLetter_ T, so sliding back onto A
    // is recognised as a step back.
    if (previousLetter_ != currentLetter_) previousLetter_ = currentLetter_;
    currentLetter_ = &tile;
    tile.startHighlight();
    if (std::find(path_.begin(), path_.end(), &tile) == path_.end()) {
        tile.inUse = true;
        path_.push_back(&tile);
        caption_.append(tile.letter);
    }
    host_.playLetterSound(static_cast<int>(path_.size()));
}

void SwipeInput::unRecordLetter() {
    if (path_.empty()) return;
    LetterItem* last = path_.back();
    path_.pop_back();
    last->stopHighlight();
    last->inUse = false;
    // Taking T off C, A, T leaves A current and C previous; with one tile left previousLetter_ is
    // null, so the first tile cannot be slid off.
    const std::size_t n = path_.size();
    currentLetter_ = n ? path_.back() : nullptr;
    previousLetter_ = n > 1 ? path_[n - 2] : nullptr;
    caption_.removeLast();
}

void SwipeInput::checkWord() {
    currentLetter_ = nullptr;
    const std::string text = caption_.text();
    if (text.size() == 1 && host_.playerIq() < 1) host_.showToast(kSingleLetterToast);
    const auto& words = model_.words();
    if (std::find(words.begin(), words.end(), text) != words.end()) {
        // A word found before is not listed twice, but its tiles are still accepted.
        if (std::find(wordsFound_.begin(), wordsFound_.end(), text) == wordsFound_.end())
            wordsFound_.push_back(text);
        // The tiles stay lit and in use until they leave the board; the path is theirs now.
        std::vector<LetterItem*> tiles;
        // Listeners get a local list, which stays valid even if one of them calls reset() and
        // clears path_.
        tiles.swap(path_);
        previousLetter_ = nullptr;
        accepted_.emit(tiles, text);
    } else {
        letGo();
    }
    checked_.emit();
    // After an accepted word the caption is cleared only here, once both signals have run; after a
    // rejected one letGo() has already emptied it.
    caption_.clear();
}

void SwipeInput::letGo() {
    for (LetterItem* t : path_) {
        t->stopHighlight();
        t->inUse = false;
    }
    path_.clear();
    currentLetter_ = previousLetter_ = nullptr;
    caption_.clear();
}

}  // namespace pondrix
