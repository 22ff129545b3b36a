#pragma once
// The frame both puzzle screens stand in: the backdrop `BG`, the top bar and the bottom bar,
// the round back and restart buttons, and the entrance of the buttons and the title block when
// a puzzle loads. The classic puzzle and the competition puzzle each keep one.

#include <functional>
#include <vector>

#include "engine/DisplayObject.h"

namespace px {
class TaskScope;
}

namespace pondrix {

class GameContext;
class HintsButton;
class Screen;
class TitleBlock;

/// The frame's parts, made on a screen that owns them. The screen and the game context
/// outlive it.
class PuzzleFrame {
public:
    /// Height of the top bar, and of the bottom bar, in design units.
    static constexpr double kTopBarHeight = 84, kBottomBarHeight = 46;
    /// Side of the round buttons.
    static constexpr double kRoundButton = 62;

    /// Draws the backdrop and the bars on screen.
    PuzzleFrame(Screen& screen, GameContext& game);
    /// Makes a step of the puzzle's backdrop before any puzzle screen exists, so that the
    /// frame which makes the first need not; false once it is made.
    static bool prepareBackdrop(GameContext& game);
    /// Makes backBtn and restartBtn on the screen (above what it holds by then).
    void makeButtons();

    /// The first layout across the visible area: backdrop and bars, then pictures of them.
    void layOutBars();
    /// layOutBars, the back button, the hints button above the bottom bar and the restart
    /// button left of it.
    void layOut(HintsButton& hints);
    /// The entrance: the back button from backOffset units left, the title block from above,
    /// the restart and hints buttons from below, and extras (x, delay) from the right edge;
    /// onEnd runs when the hints button is in.
    void animateButtons(px::TaskScope& tasks, TitleBlock& title, HintsButton& hints,
                        double hintsAlpha, double backOffset, std::function<void()> onEnd,
                        const std::vector<px::DisplayObject*>& fromRight = {});

    px::DisplayObject& bg() { return *bg_; }
    px::DisplayObject& topBar() { return *topBar_; }
    px::DisplayObject& bottomBar() { return *bottomBar_; }
    px::DisplayObject& backBtn() { return *backBtn_; }
    px::DisplayObject& restartBtn() { return *restartBtn_; }

private:
    Screen& screen_;
    GameContext& game_;
    px::DisplayObject* bg_;
    px::DisplayObject* topBar_;
    px::DisplayObject* bottomBar_;
    px::DisplayObject* backBtn_ = nullptr;
    px::DisplayObject* restartBtn_ = nullptr;
};

}  // namespace pondrix
