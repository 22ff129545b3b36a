#pragma once
// Where a puzzle keeps its hint record and whom it tells about hints. The classic puzzle keeps
// the record in the quest's `hints` attribute of the progress document (QuestHintAccount); the
// competition puzzle keeps its own record for the open game and reports differently.

#include <string>

namespace pondrix {

/// One puzzle's hint record and reports. Implementations outlive the Hints that use them.
class HintAccount {
public:
    virtual ~HintAccount() = default;

    /// The record as stored ("-1" or the lists).
    virtual std::string record() const = 0;
    /// Replaces the stored record.
    virtual void setRecord(const std::string& text) = 0;
    /// Whether a record with another number of words than the puzzle is forgotten.
    virtual bool checksWordCount() const { return true; }

    /// A hint was spent: the letter (in capitals) of word was revealed; after the save.
    virtual void hintUsed(const std::string& word, char letter) = 0;
    /// The button was pressed with no hints left: offer the ways to earn some.
    virtual void noHintsLeft() = 0;
};

}  // namespace pondrix
