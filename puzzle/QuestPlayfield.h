#pragma once
// The playing area of one puzzle, as a screen embeds it: the current-word caption, the board,
// the answer band with its slots, and the tutorial hand, with the swipe, the letter drop and the
// hints working on them. The classic puzzle screen and the competition puzzle both use it; the
// screen keeps its own bars, buttons, title block and panels around it.
//
// A screen makes one playfield for its whole life, gives it the vertical room between its top
// bar and its row of buttons (setStackBounds), loads a quest into it as often as it likes
// (load), places the hints button where its layout wants it (hintsButton), listens while it is
// open (startListening / stopListening) and follows the signals.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Geometry.h"
#include "engine/Signal.h"
#include "puzzle/BoardModel.h"
#include "puzzle/Hints.h"

namespace px {
class Shape;
}

namespace pondrix {

class AnswerSlots;
class Board;
class HintAccount;
class HintsButton;
class LetterDrop;
class LetterItem;
class PlayfieldHost;
struct StackInput;
class SwipeInput;
class TutorialHand;
class WordCaption;

/// What one load of the playfield shows.
struct QuestSetup {
    std::string solution;   ///< the quest's solution string
    int size = 0;           ///< the level's size: chooses the board shape
    bool tutorial = false;  ///< the first quest of the first level: the hand points
    /// Width of the answer lines and the board's widest; 470 in the classic puzzle, 460 in the
    /// competition.
    double lineWidth = 470;
    /// How far the answer slots may grow (a uniform scale) where the stack has room to spare;
    /// 1 keeps them at their drawn size.
    double largestSlotScale = 1;
};

/// The playfield. It owns every part; the host outlives it, and a hint account given to load
/// outlives that quest (until the next load or the playfield's end).
class QuestPlayfield : public px::DisplayObject {
public:
    /// A playfield laid out across visibleWidth design units.
    QuestPlayfield(PlayfieldHost& host, int visibleWidth);
    ~QuestPlayfield() override;

    /// The visible width to lay out across (a screen knows it only once it is first attached);
    /// takes effect at the next load.
    void setVisibleWidth(int visibleWidth) { visibleWidth_ = visibleWidth; }
    /// The room of the stack: from the bottom edge of the top bar (top) to the home y of the
    /// row of buttons (bottom), in this object's units; nothing of the stack may reach below
    /// clearAbove, the top of the highest button (bottom when not given). Takes effect at the
    /// next load.
    void setStackBounds(double top, double bottom, std::optional<double> clearAbove = {});
    /// Builds the quest from scratch (tiles, slots, revealed letters), lays it out and starts
    /// the entrance of tiles and slots. Found words and a path in progress are forgotten; the
    /// host's animating flag is left to the screen.
    void load(const QuestSetup& setup, HintAccount& account);

    /// Listening to the stage and the hints button, while the screen is open.
    void startListening();
    /// Stops listening to the stage and the hints button.
    void stopListening();
    /// While disabled (a panel covers the puzzle) no swipe starts and one in progress is let go.
    void setInputEnabled(bool enabled);

    /// Refreshes the hints button's caption from the stock (after a hint reward, say).
    void changeHints();
    /// The hints button, owned here and attached wherever the screen places it.
    HintsButton& hintsButton() { return *hintsButton_; }
    /// The opacity the hints button should come in at: 1 with a letter to reveal, 0.5 without.
    double hintsButtonAlpha() const;

    /// Stage points of a chain of free neighbouring tiles spelling word, one per tile (the word's
    /// own tiles when they are all still there), or none; for scripted swipes.
    std::vector<px::Point> swipePath(const std::string& word) const;

    /// The words found since the load, each once.
    const std::vector<std::string>& wordsFound() const;
    /// Whether every word has been found.
    bool allFound() const;

    /// A traced word was accepted; its tiles are on their way.
    px::Signal<const std::string&>& onWordAccepted() { return wordAccepted_; }
    /// The last tile of a drop landed and every word is found (a tick after the landing).
    px::Signal<>& onAllWordsFound() { return allWordsFound_; }
    /// A hint was spent.
    px::Signal<const HintUse&>& onHintUsed() { return hints_->onHintUsed(); }

    // The parts, for the screen's layout and for tests.
    const BoardModel& model() const { return model_; }
    Board& board() { return *board_; }
    AnswerSlots& slots() { return *slots_; }
    WordCaption& caption() { return *caption_; }
    TutorialHand& hand() { return *hand_; }
    px::Shape& answerBand() { return *band_; }
    SwipeInput& swipe() { return *swipe_; }
    LetterDrop& drop() { return *drop_; }
    Hints& hints() { return *hints_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "QuestPlayfield"; }

private:
    void layOut(const QuestSetup& setup);
    double growSlots(const QuestSetup& setup, const StackInput& stack);
    double bandHeightFor(double slotScale) const;
    void aimHand();
    void wordAccepted(const std::vector<LetterItem*>& tiles, const std::string& word);
    void checkAllWords();
    bool chain(const std::string& word, std::size_t k, std::vector<LetterItem*>& path) const;

    int visibleWidth_;
    double stackTop_ = 0, stackBottom_ = 0, clearAbove_ = 0;
    BoardModel model_;
    std::unique_ptr<HintsButton> hintsButton_;
    px::Shape* band_ = nullptr;
    WordCaption* caption_ = nullptr;
    Board* board_ = nullptr;
    AnswerSlots* slots_ = nullptr;
    TutorialHand* hand_ = nullptr;
    std::unique_ptr<SwipeInput> swipe_;
    std::unique_ptr<LetterDrop> drop_;
    std::unique_ptr<Hints> hints_;
    px::Signal<const std::string&> wordAccepted_;
    px::Signal<> allWordsFound_;
};

}  // namespace pondrix
