/*
 * Lays out and animates a screen that opens over another one. setUpScreen() builds the content,
 * centres it and records its resting place; open() and startExit() both measure their slides from
 * that record, so the layout must come first. The cover, backBtn and the back key all lead to
 * startExit(), whose last tween calls close().
 */
#include "shell/OverlayScreen.h"

#include <cmath>

#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/Tweener.h"
#include "shell/DesignSize.h"

namespace pondrix {

OverlayScreen::OverlayScreen(GameContext& game) : Screen(game) {
    bg_ = &make<px::Shape>();
    bg_->name = "BG";
    bg_->fillRect({0, 0, kDesignWidth, kDesignHeight}, px::Color::hex(0x0B1430, 200));
    container_ = &make<px::DisplayObject>();
    container_->name = "container";
}

void OverlayScreen::setUpScreen() {
    buildContent();
    maximizeObject(*bg_);
    centerObject(*bg_);
    centerObject(*container_, "x");
    // In a visible height of 800, a container 500 high rests at 150 - 40 = 110.
    container_->y = std::floor((visibleHeight() - container_->height()) / 2) - 40;
    recordInitialPosition(*container_);
}

void OverlayScreen::open() {
    attachOnTop();
    listen(*bg_, [this] {
        if (pressAllowed()) startExit();
    });
    if (px::DisplayObject* back = container_->findPath("backBtn")) {
        listen(*back, [this] {
            if (pressAllowed()) startExit();
        });
    }
    setAnimating(true);
    Place rest = initial(*container_);
    container_->alpha = 0;
    container_->y = rest.y - 100;
    tweens().killTweensOf(*container_);
    tweens().killTweensOf(*bg_);
    tasks().to(*container_, 0.5, {.y = rest.y, .alpha = 1},
               {.delay = 0.1, .ease = px::Ease::EaseOutBack, .onComplete = [this] {
                    setAnimating(false);
                }});
    bg_->alpha = 0;
    tasks().to(*bg_, 0.5, {.alpha = 1});
}

void OverlayScreen::backKey() {
    if (stage()) stage()->tap(*bg_);
}

void OverlayScreen::startExit() {
    setAnimating(true);
    exitStarted();
    Place rest = initial(*container_);
    tasks().to(*container_, 0.5, {.y = rest.y + 100, .alpha = 0},
               {.delay = exitDelay(), .ease = px::Ease::EaseInBack});
    // With the default delay the container is done at 0.1 + 0.5 = 0.6 s and the cover at 0.9 s; an
    // exitDelay() above 0.4 would let close() come first.
    tasks().to(*bg_, 0.5, {.alpha = 0},
               {.delay = 0.4, .ease = px::Ease::EaseInBack, .onComplete = [this] { close(); }});
}

}  // namespace pondrix
