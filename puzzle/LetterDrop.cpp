#include "puzzle/LetterDrop.h"

#include <algorithm>

#include "engine/Tweener.h"
#include "puzzle/AnswerSlots.h"
#include "puzzle/Board.h"
#include "puzzle/BoardModel.h"
#include "puzzle/LetterItem.h"
#include "puzzle/LetterItemBottom.h"
#include "puzzle/PlayfieldHost.h"
#include "puzzle/WordItemBottom.h"

namespace pondrix {

namespace {
constexpr double kWordFoundSoundSec = 0.2;
// Far less than a frame: the check runs at the next one.
constexpr double kCompletionCheckSec = 0.00035;
}  // namespace

/// One accepted word on its way down.
struct LetterDrop::Flight {
    std::vector<LetterItem*> tiles;
    WordItemBottom* slot = nullptr;
};

LetterDrop::LetterDrop(PlayfieldHost& host, BoardModel& model, Board& board, AnswerSlots& slots)
    : host_(host), model_(model), board_(board), slots_(slots), tasks_(host.tweens()) {}

void LetterDrop::sendLettersToBottom(const std::vector<LetterItem*>& path, WordItemBottom& slot) {
    host_.setAnimating(true);
    auto flight = std::make_shared<Flight>();
    flight->tiles = path;
    flight->slot = &slot;
    flights_.push_back(flight);
    inFlight_ += static_cast<int>(path.size());

    const auto& boxes = slot.lettersArray();
    for (std::size_t k = 0; k < path.size(); ++k) {
        LetterItem& tile = *path[k];
        board_.bringToFront(tile);
        // Whatever the tile was doing (growing in, say) gives way to the flight.
        host_.tweens().killTweensOf(tile);
        px::TweenProps target;
        if (k < boxes.size()) {
            const LetterItemBottom& box = *boxes[k];
            // Centre on the box's centre (the box's origin is off its middle), in the area's
            // units, which are grown on tall screens.
            const double boxX = slot.x + box.x + LetterItemBottom::kCentreX;
            target.x = (slots_.x + boxX * slots_.scaleX - board_.x) / board_.scaleX;
            // The area's resting place, so a word found while it still slides in lands right.
            target.y =
                (slots_.restingY() + (slot.y + box.y) * slots_.scaleY - board_.y) / board_.scaleY;
            target.width = LetterItemBottom::kWidth * slots_.scaleX / board_.scaleX;
            target.height = LetterItemBottom::kHeight * slots_.scaleY / board_.scaleY;
        }
        tasks_.to(tile, kFlight, target,
                  {.delay = kStagger * static_cast<double>(k),
                   .ease = px::Ease::EaseInOutQuad,
                   .onComplete = [this, flight, k] { onLettersToBottomComplete(flight, k); }});
    }
    tasks_.after(kWordFoundSoundSec, [this] { host_.playWordFoundSound(); });
}

void LetterDrop::onLettersToBottomComplete(const std::shared_ptr<Flight>& flight, std::size_t k) {
    LetterItem& tile = *flight->tiles[k];
    --inFlight_;
    const auto& boxes = flight->slot->lettersArray();
    LetterItemBottom* box = k < boxes.size() ? boxes[k] : nullptr;
    if (box) tileArrived_.emit(tile, *box);

    tile.visible = false;
    model_.clearCell({tile.i, tile.j});
    board_.removeTile(tile);
    flight->tiles[k] = nullptr;

    if (box) {
        box->showFound();
        host_.tweens().killTweensOf(*box);
        box->scaleX = box->scaleY = 0.8;
        tasks_.to(*box, 0.25, {.scaleX = 1, .scaleY = 1}, {.ease = px::Ease::EaseInBack});
    }
    if (k + 1 < flight->tiles.size()) return;

    flights_.erase(std::remove(flights_.begin(), flights_.end(), flight), flights_.end());
    // The gate stays shut until the completion check has run: a back or restart press landing
    // in between would throw the completed quest away. A check that completes the quest shuts
    // it again at once.
    tasks_.after(kCompletionCheckSec, [this] {
        host_.setAnimating(false);
        finished_.emit();
    });
}

void LetterDrop::cancel() {
    tasks_.cancelAll();
    flights_.clear();
    inFlight_ = 0;
}

}  // namespace pondrix
