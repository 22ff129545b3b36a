#pragma once
// Hints: the hints button spends one hint from the player's stock to reveal, in its answer slot,
// the next letter of the hint order (the earliest letter position over the words not yet found).
// Revealed letters are kept in the puzzle's hint record and shown again at every load. With no
// hints left the button reads GET MORE HINTS and offers the ways to earn some.

#include <string>
#include <vector>

#include "engine/Signal.h"
#include "puzzle/HintRecord.h"

namespace pondrix {

class AnswerSlots;
class HintAccount;
class HintsButton;
class PlayfieldHost;

/// What a spent hint revealed.
struct HintUse {
    HintTarget target;  ///< the letter revealed
    std::string word;   ///< the word it belongs to
    char letter = 0;    ///< the letter itself
};

/// The hint logic of one puzzle. Everything passed to the constructor outlives it; the account
/// given to load must outlive the quest it is loaded for (until the next load).
class Hints {
public:
    /// Hands out hints into slots through button; all three and host must outlive it.
    Hints(PlayfieldHost& host, AnswerSlots& slots, HintsButton& button);
    ~Hints();
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;

    /// At every load, after the slots are built: the caption, the hint target and the letters
    /// revealed earlier.
    void load(HintAccount& account);
    /// Brings the record into shape, finds the next target and sets the button's opacity.
    HintTarget calculateHint();
    /// Shows every letter the record holds as revealed.
    void showLettersBought();
    /// Sets the button's caption from the stock.
    void changeHints();
    /// A press of the button.
    void onHintsClicked();

    /// The target found by the last calculateHint.
    HintTarget target() const { return target_; }
    /// The opacity the button should stand at: 1 with a target, 0.5 without.
    double buttonAlpha() const { return target_.valid() ? 1.0 : 0.5; }

    /// Listens to the button's taps (the screen is open) or stops.
    void startListening();
    /// Stops listening to the button.
    void stopListening();

    /// A hint was spent (after the save and the report).
    px::Signal<const HintUse&>& onHintUsed() { return used_; }

private:
    void giveHint();
    /// The words of the slots, in slot order.
    std::vector<std::string> slotWords() const;

    PlayfieldHost& host_;
    AnswerSlots& slots_;
    HintsButton& button_;
    HintAccount* account_ = nullptr;
    HintTarget target_;
    px::ListenerId listener_ = 0;
    px::Signal<const HintUse&> used_;
};

}  // namespace pondrix
