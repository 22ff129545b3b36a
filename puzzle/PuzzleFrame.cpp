/*
 * Builds the surroundings of a puzzle on a screen, places them, and slides the buttons and title
 * in. The constructor draws the bars as shapes, and the layout later stretches them to the visible
 * width and swaps them for pictures. The button pointers stay null until makeButtons runs, so that
 * call has to come before layOut and animateButtons. The entrance takes its end positions from the
 * screen's initial places, not from where the parts happen to stand.
 */
#include "puzzle/PuzzleFrame.h"

#include <cmath>

#include "engine/Bitmap.h"
#include "engine/Shape.h"
#include "engine/TaskScope.h"
#include "engine/Tweener.h"
#include "puzzle/GameButton.h"
#include "puzzle/HintsButton.h"
#include "puzzle/TitleBlock.h"
#include "shell/DesignSize.h"
#include "shell/GameContext.h"
#include "shell/Screen.h"

namespace pondrix {

namespace {
constexpr const char* kBackdropDesign = "puzzle backdrop";

// The puzzle's blue, drawn a little past the design area so the picture has no soft edge to
// blend.
void backdrop(px::Shape& s) {
    s.fillRect({-2, -2, kDesignWidth + 4, kDesignHeight + 4}, px::Color::hex(0x4A7BD0),
               px::Color::hex(0x23438E));
}
}  // namespace

PuzzleFrame::PuzzleFrame(Screen& screen, GameContext& game) : screen_(screen), game_(game) {
    bg_ = &screen.make<px::DisplayObject>();
    bg_->name = "BG";

    auto& top = screen.make<px::Shape>();
    top.name = "topBar";
    top.fillRect({0, 0, kDesignWidth, kTopBarHeight}, px::Color::hex(0x1E3B80, 170),
                 px::Color::hex(0x17306C, 200));
    top.fillRect({0, kTopBarHeight - 3, kDesignWidth, 3}, px::Color::hex(0xFFFFFF, 40));
    topBar_ = &top;

    auto& bottom = screen.make<px::Shape>();
    bottom.name = "bottomBar";
    bottom.fillRect({0, 0, kDesignWidth, 3}, px::Color::hex(0xFFFFFF, 40));
    bottom.fillRect({0, 3, kDesignWidth, kBottomBarHeight - 3}, px::Color::hex(0x17306C, 200),
                    px::Color::hex(0x10224F, 220));
    bottomBar_ = &bottom;
}

void PuzzleFrame::makeButtons() {
    auto makeButton = [&](const char* buttonName, const char* icon) -> px::DisplayObject& {
        auto& b = screen_.adopt(std::make_unique<GameButton>(
            game_.art(), kRoundButton, kRoundButton, ButtonPalette::sky(), icon));
        b.name = buttonName;
        return b;
    };
    backBtn_ = &makeButton("backBtn", "back");
    restartBtn_ = &makeButton("restartBtn", "restart");
}

void PuzzleFrame::layOut(HintsButton& hints) {
    // Goes first because the hints button is placed from the bottom bar's final y, and the restart
    // button in turn from the hints button.
    layOutBars();
    backBtn_->x = 12;
    // Centres the button in the bar on a whole unit: (84 - 62) / 2 = 11.
    backBtn_->y = std::floor((kTopBarHeight - kRoundButton) / 2);
    hints.y = bottomBar_->y - 11 - hints.height();
    screen_.centerObject(hints, "x");
    restartBtn_->x = hints.x - 20 - restartBtn_->width();
    restartBtn_->y = hints.y + std::floor((hints.height() - restartBtn_->height()) / 2);
}

bool PuzzleFrame::prepareBackdrop(GameContext& game) {
    // Uses the same design name and drawing function as showBackdrop in layOutBars, so both refer
    // to one backdrop.
    return game.prepareBackdrop(kBackdropDesign, &backdrop);
}

void PuzzleFrame::layOutBars() {
    const int w = screen_.visibleWidth(), h = screen_.visibleHeight();
    game_.showBackdrop(*bg_, kBackdropDesign, &backdrop);
    topBar_->setWidth(w);
    bottomBar_->setWidth(w);
    bottomBar_->y = h - bottomBar_->height();
    // The bars keep their thin edges at the device's density; each of their rows is one
    // colour, so a strip of them is kept where they are not stretched.
    px::Renderer& renderer = game_.runtime().renderer();
    // The width is set before this, so the picture is made at its final size. The pointer moves to
    // the returned picture; a reference taken from topBar() before the layout no longer names the
    // frame's bar.
    topBar_ = &px::Bitmap::replace(*topBar_, renderer, game_.scale(), true);
    bottomBar_ = &px::Bitmap::replace(*bottomBar_, renderer, game_.scale(), true);
}

void PuzzleFrame::animateButtons(px::TaskScope& tw, TitleBlock& title, HintsButton& hints,
                                 double hintsAlpha, double backOffset, std::function<void()> onEnd,
                                 const std::vector<px::DisplayObject*>& fromRight) {
    px::Tweener& tweens = game_.tweens();
    const px::TweenOptions back{.delay = 0.5, .ease = px::Ease::EaseOutBack};
    // Stops running tweens before resetting the position, so an entrance that starts while an
    // earlier one is still moving neither fights with it nor takes a halfway point as its goal.
    auto home = [&](px::DisplayObject& part) {
        tweens.killTweensOf(part);
        Screen::Place p = screen_.initial(part);
        part.x = p.x;
        part.y = p.y;
        return p;
    };
    Screen::Place p = home(*backBtn_);
    backBtn_->x = p.x - backOffset;
    tw.to(*backBtn_, 0.5, {.x = p.x, .alpha = 1}, back);

    // The title block keeps the x its puzzle centred it at; only its drop is undone.
    tweens.killTweensOf(title);
    p = screen_.initial(title);
    title.y = -100;
    tw.to(title, 0.5, {.y = p.y, .alpha = 1}, back);

    p = home(*restartBtn_);
    restartBtn_->y = p.y + 100;
    restartBtn_->alpha = 0;
    tw.to(*restartBtn_, 0.5, {.y = p.y, .alpha = 1}, back);

    for (px::DisplayObject* part : fromRight) {
        p = home(*part);
        part->x = screen_.visibleWidth();
        part->alpha = 0;
        // The delay of 1.0 equals the others' 0.5 delay plus 0.5 duration, so the extras set off
        // as the buttons arrive.
        tw.to(*part, 0.5, {.x = p.x, .alpha = 1}, {.delay = 1.0, .ease = px::Ease::EaseOutBack});
    }

    p = home(hints);
    hints.y = p.y + 100;
    hints.alpha = 0;
    // Ends at 1.0, while the extras run until 1.5, so onEnd can run with parts from the right
    // still moving.
    tw.to(hints, 0.5, {.y = p.y, .alpha = hintsAlpha},
          {.delay = 0.5, .ease = px::Ease::EaseOutBack, .onComplete = std::move(onEnd)});
}

}  // namespace pondrix
