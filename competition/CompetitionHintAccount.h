#pragma once
// The competition puzzle's hint account: the record lives on the screen only (never in the
// progress document), so revealed letters last until the screen closes; a spent hint sends
// the "HINT: " record and the ("Competition", "Hints Used") event; with no hints left the
// hints screen opens over the puzzle, whose clock keeps running.

#include <functional>
#include <string>

#include "puzzle/HintAccount.h"
#include "shell/ServerRecord.h"

namespace pondrix {

class GameContext;

/// The hint account of the open competition game. The context and the record outlive it.
class CompetitionHintAccount final : public HintAccount {
public:
    /// Keeps the hint record in record; recordBase gives the level, theme and size of the
    /// game's server records at the moment of a hint.
    CompetitionHintAccount(GameContext& game, std::string& record,
                           std::function<RecordFields()> recordBase);
    std::string record() const override { return record_; }
    void setRecord(const std::string& text) override { record_ = text; }
    /// The record is brought to the game's words by the first hint target, never compared.
    bool checksWordCount() const override { return false; }
    void hintUsed(const std::string& word, char letter) override;
    void noHintsLeft() override;

private:
    GameContext& game_;
    std::string& record_;
    std::function<RecordFields()> recordBase_;
};

}  // namespace pondrix
