#pragma once
// The letter drop: the tiles of an accepted word fly, one after the other, from the board into
// the letter boxes of the word's slot, the k-th tile of the path onto the k-th box. Input stays
// shut (the host's animating) from the take-off until the completion check, at the next tick
// after the last tile has landed.

#include <memory>
#include <vector>

#include "engine/Signal.h"
#include "engine/TaskScope.h"

namespace pondrix {

class AnswerSlots;
class Board;
class BoardModel;
class LetterItem;
class LetterItemBottom;
class PlayfieldHost;
class WordItemBottom;

/// Runs drops between a board and its answer slots, which share a parent. Everything passed to
/// the constructor outlives the drop.
class LetterDrop {
public:
    /// Seconds a tile flies, and the delay between two tiles' take-offs.
    static constexpr double kFlight = 0.5;
    static constexpr double kStagger = 0.1;

    /// Drops letters on board and slots; host and the three parts must outlive it.
    LetterDrop(PlayfieldHost& host, BoardModel& model, Board& board, AnswerSlots& slots);
    LetterDrop(const LetterDrop&) = delete;
    LetterDrop& operator=(const LetterDrop&) = delete;

    /// Sends the tiles of path (lit and in use) into slot.
    void sendLettersToBottom(const std::vector<LetterItem*>& path, WordItemBottom& slot);
    /// Forgets the drops in flight (the board is being rebuilt); nothing more of them happens.
    void cancel();
    /// Whether tiles are in flight.
    bool running() const { return inFlight_ > 0; }

    /// A tile has reached its box, just before it leaves the board.
    px::Signal<LetterItem&, LetterItemBottom&>& onTileArrived() { return tileArrived_; }
    /// A drop's last tile has landed; runs one tick later (the completion check), with the
    /// input gate just opened.
    px::Signal<>& onFinished() { return finished_; }

private:
    struct Flight;
    void onLettersToBottomComplete(const std::shared_ptr<Flight>& flight, std::size_t k);

    PlayfieldHost& host_;
    BoardModel& model_;
    Board& board_;
    AnswerSlots& slots_;
    int inFlight_ = 0;
    std::vector<std::shared_ptr<Flight>> flights_;
    px::Signal<LetterItem&, LetterItemBottom&> tileArrived_;
    px::Signal<> finished_;
    /// The flights, the boxes' pops and the calls after them; cancelling the drop ends them all.
    px::TaskScope tasks_;
};

}  // namespace pondrix
