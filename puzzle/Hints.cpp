/*
 * Turns a tap on the button into one revealed letter, with the account's stored text as the shared
 * state: each step parses it afresh and writes changes back. calculateHint picks the target and
 * the button's opacity; onHintsClicked spends stock, has giveHint reveal that target, then
 * calculates the next. Until load has supplied an account, a press ends after its sound.
 */
#include "puzzle/Hints.h"

#include <vector>

#include "engine/DisplayObject.h"
#include "puzzle/AnswerSlots.h"
#include "puzzle/HintAccount.h"
#include "puzzle/HintsButton.h"
#include "puzzle/LetterItemBottom.h"
#include "puzzle/PlayfieldHost.h"
#include "puzzle/WordItemBottom.h"

namespace pondrix {

Hints::Hints(PlayfieldHost& host, AnswerSlots& slots, HintsButton& button)
    : host_(host), slots_(slots), button_(button) {}

Hints::~Hints() {
    stopListening();
}

// calculateHint must run before showLettersBought, which reads the record without repairing it; a
// record with the wrong word count could otherwise reveal letters in the wrong slots.
void Hints::load(HintAccount& account) {
    account_ = &account;
    changeHints();
    calculateHint();
    showLettersBought();
}

std::vector<std::string> Hints::slotWords() const {
    std::vector<std::string> words;
    for (const WordItemBottom* s : slots_.slots()) words.push_back(s->word);
    return words;
}

HintTarget Hints::calculateHint() {
    const std::vector<std::string> words = slotWords();
    std::vector<bool> found;
    for (const WordItemBottom* s : slots_.slots()) found.push_back(s->found);
    target_ = {};
    if (account_) {
        HintRecord record(account_->record());
        // The repaired record is written back but not saved on its own: the next save takes it.
        if (record.repair(words, account_->checksWordCount())) account_->setRecord(record.text());
        target_ = record.target(words, found);
    }
    button_.alpha = buttonAlpha();
    return target_;
}

void Hints::showLettersBought() {
    if (!account_) return;
    HintRecord record(account_->record());
    const auto& slots = slots_.slots();
    for (std::size_t w = 0; w < slots.size(); ++w) {
        const auto& letters = slots[w]->lettersArray();
        for (std::size_t j = 0; j < letters.size(); ++j)
            if (record.revealed(static_cast<int>(w), static_cast<int>(j))) letters[j]->reveal();
    }
}

void Hints::changeHints() {
    const std::int64_t stock = host_.hintStock();
    button_.setCaption(stock > 0 ? "USE HINT (" + std::to_string(stock) + ")" : "GET MORE HINTS");
}

void Hints::onHintsClicked() {
    host_.playButtonSound();
    // The opacity doubles as the gate: buttonAlpha gives exactly 1.0 only for a valid target, and
    // giveHint indexes the slots unchecked, so a target of 99 must not get past here. At 0.5 even
    // the offer of more hints is withheld.
    if (host_.animating() || button_.alpha != 1.0 || !account_) return;
    const std::int64_t stock = host_.hintStock();
    if (stock > 0) {
        host_.setHintStock(stock - 1);
        // Copied because calculateHint below moves target_ on, while the signal must still name
        // the spent letter.
        const HintTarget spent = target_;
        giveHint();
        // Saving after both the stock and the record have changed lets one save take the two
        // together.
        host_.saveProgress();
        const WordItemBottom& slot = *slots_.slots()[static_cast<std::size_t>(spent.word)];
        const char letter = slot.lettersArray()[static_cast<std::size_t>(spent.letter)]->letter;
        account_->hintUsed(slot.word, letter);
        calculateHint();
        used_.emit(HintUse{spent, slot.word, letter});
    } else {
        account_->noHintsLeft();
    }
    changeHints();
}

void Hints::giveHint() {
    HintRecord record(account_->record());
    record.reveal(target_, slotWords());
    account_->setRecord(record.text());
    const auto& slots = slots_.slots();
    const auto& letters = slots[static_cast<std::size_t>(target_.word)]->lettersArray();
    letters[static_cast<std::size_t>(target_.letter)]->reveal();
}

// A nonzero listener_ means connected, so a repeated call adds no second connection and one tap
// cannot spend two hints.
void Hints::startListening() {
    if (listener_) return;
    listener_ = button_.onPointer().connect([this](const px::PointerEvent& e) {
        if (e.phase == px::PointerPhase::Tap) onHintsClicked();
    });
}

void Hints::stopListening() {
    if (!listener_) return;
    button_.onPointer().disconnect(listener_);
    listener_ = 0;
}

}  // namespace pondrix
