#pragma once
// The vertical stack of caption, board and answer band between the top bar and the row of
// buttons: the free space is shared equally above and below the stack, and up to 20 units of
// the upper share move into the two gaps inside it.

namespace pondrix {

/// What the stack is made of, in design units.
struct StackInput {
    double top = 0;            ///< the bottom edge of the top bar
    double bottom = 0;         ///< the home y of the row of buttons
    double captionHeight = 0;  ///< the caption's height
    double boardHeight = 0;    ///< the board's height
    double bandHeight = 0;     ///< the answer band behind the slots
};

/// Where the stack's parts go.
struct StackPlaces {
    double free = 0;      ///< the space above (and below) the stack
    double gap = 0;       ///< the space between caption and board, and added below the board
    double captionY = 0;  ///< the caption's top
    double boardY = 0;    ///< the board's top
    double bandY = 0;     ///< the answer band's top
};

/// Computes the stack.
class StackLayout {
public:
    /// The fixed space between the board and the band.
    static constexpr double kBoardToBand = 10;
    /// The largest gap inside the stack.
    static constexpr double kMaxGap = 20;

    /// The places of the caption, board and band for in.
    static StackPlaces compute(const StackInput& in);
    /// The highest board that still lets caption, board and band fit between top and bottom.
    static double boardRoom(const StackInput& in);
};

}  // namespace pondrix
