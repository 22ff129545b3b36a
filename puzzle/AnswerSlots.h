#pragma once
// The answer area `mc_letters_bottom`: one answer slot per hidden word in solution-string order,
// flowed left to right into lines of a fixed width (470 units in the classic puzzle), each line
// centred; a line is never refilled once the next one has begun.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/TaskScope.h"

namespace pondrix {

class PlayfieldHost;
class WordItemBottom;

/// The slots of one quest. Owns them; the host outlives it.
class AnswerSlots : public px::DisplayObject {
public:
    /// Space between slots on a line and between lines; the first line's y.
    static constexpr double kGapAcross = 10;
    static constexpr double kGapDown = 5;
    static constexpr double kFirstLineY = 10;

    /// Builds the empty area on host, which must outlive it; build adds the slots.
    explicit AnswerSlots(PlayfieldHost& host);

    /// Discards the old slots and makes one hidden slot per word.
    void build(const std::vector<std::string>& words);
    /// Places the slots in centred lines of lineWidth units (the area's own); returns how many
    /// lines they take.
    std::size_t flow(double lineWidth);
    /// The area's entrance: from 50 units below and clear to its place, after 0.2 s.
    void animateIn();

    /// The y the area rests at once its entrance is over (where tiles fly to).
    double restingY() const;

    /// The slots in slot order.
    const std::vector<WordItemBottom*>& slots() const { return slots_; }
    /// The first slot, in slot order, of word, found or not; null when no slot has it.
    WordItemBottom* firstSlotOf(const std::string& word) const;

    /// The class name shown in tree dumps.
    const char* className() const override { return "AnswerSlots"; }

private:
    /// The drawn width of slots first..last, from the left edge of the first box to the right
    /// edge of the last.
    double drawnWidth(std::size_t first, std::size_t last) const;
    PlayfieldHost& host_;
    std::vector<WordItemBottom*> slots_;
    double restY_ = 0;
    px::TaskScope tasks_;  ///< the area's sliding in
};

}  // namespace pondrix
