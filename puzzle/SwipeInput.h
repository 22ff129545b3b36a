#pragma once
// The swipe: a press on a tile starts a path, sliding onto a free tile that touches the last
// one adds it, sliding back onto the tile before the last takes the last one off again, and the
// release anywhere judges the path by its text alone. A fast finger gets what a slow one gets:
// the tiles passed over between two pointer samples are taken in the order they were crossed.
// While tracing, the tiles of the path are
// lit and in use, the caption reads the path's letters and every new tile plays the next,
// higher letter tone.

#include <string>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Signal.h"

namespace pondrix {

class Board;
class BoardModel;
class LetterItem;
class PlayfieldHost;
class TutorialHand;
class WordCaption;

/// The swipe over one board. Everything passed to the constructor outlives it.
class SwipeInput {
public:
    /// The toast for a single letter while the player is new.
    static constexpr const char* kSingleLetterToast = "Swipe the letters, create a word!";

    /// Traces swipes over board into caption, with hand for the tutorial; all must outlive it.
    SwipeInput(PlayfieldHost& host, BoardModel& model, Board& board, WordCaption& caption,
               TutorialHand& hand);
    ~SwipeInput();
    SwipeInput(const SwipeInput&) = delete;
    SwipeInput& operator=(const SwipeInput&) = delete;

    /// Starts a new quest: no words found, no path; with tutorial the hand points (first quest
    /// of the first level), otherwise it rests.
    void reset(bool tutorial);
    /// Listens to the stage's pointer (the screen is open) or stops (it closed); going to the
    /// background lets a path being traced go.
    void startListening();
    /// Stops listening to the stage's pointer.
    void stopListening();
    /// Whether presses are being taken.
    bool listening() const { return listener_ != 0; }
    /// While disabled (a panel covers the board) presses start nothing and a path being traced
    /// is let go.
    void setEnabled(bool enabled);
    /// Whether presses may start a path.
    bool enabled() const { return enabled_; }

    /// The path being traced, in order.
    const std::vector<LetterItem*>& path() const { return path_; }
    /// Whether a path is being traced.
    bool tracing() const { return tracing_; }
    /// The words found in this quest, each once.
    const std::vector<std::string>& wordsFound() const { return wordsFound_; }

    /// A traced path spelt word: its tiles, still lit and in use, are handed over.
    px::Signal<const std::vector<LetterItem*>&, const std::string&>& onWordAccepted() {
        return accepted_;
    }
    /// A release was judged (accepted or not): the hint target is due again.
    px::Signal<>& onChecked() { return checked_; }

private:
    void pointer(const px::PointerEvent& e);
    void onMouseDown(const px::PointerEvent& e);
    void onMouseMove(const px::PointerEvent& e);
    void onMouseUp();
    /// The tile of this board whose touch area the event is on, or null.
    LetterItem* tileUnder(const px::PointerEvent& e) const;
    /// The tiles a finger moving straight from one stage point to another passed over, in
    /// order, leaving out the one it ends on.
    std::vector<LetterItem*> tilesCrossed(px::Point from, px::Point to,
                                          const LetterItem* end) const;
    /// The finger reached tile: a free one is offered, the one before the last steps back.
    void slideOnto(LetterItem& tile);
    void offer(LetterItem& tile);
    void recordLetter(LetterItem& tile);
    void unRecordLetter();
    void checkWord();
    void letGo();
    /// Lets a path being traced go, without judging it.
    void endTracing();

    PlayfieldHost& host_;
    BoardModel& model_;
    Board& board_;
    WordCaption& caption_;
    TutorialHand& hand_;
    px::ListenerId listener_ = 0;
    px::ListenerId deactivateListener_ = 0;
    bool enabled_ = true;
    bool tutorial_ = false;
    bool tracing_ = false;
    px::Point lastPoint_;  ///< where the finger was at the last press or move
    std::vector<LetterItem*> path_;
    LetterItem* currentLetter_ = nullptr;
    LetterItem* previousLetter_ = nullptr;
    std::vector<std::string> wordsFound_;
    px::Signal<const std::vector<LetterItem*>&, const std::string&> accepted_;
    px::Signal<> checked_;
};

}  // namespace pondrix
