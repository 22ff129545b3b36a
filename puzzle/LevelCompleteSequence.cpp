/*
 * Plays the end of a level as a chain in which a tween's completion starts the next stage: start()
 * fades the old parts, showTitle() lays out and fades in the new ones, and badgeShown() sets the
 * closing timers. Two task scopes keep the rate call apart from the rest, and running_ decides
 * whether cancel() may still drop it.
 */
#include "puzzle/LevelCompleteSequence.h"

#include <cmath>

#include "puzzle/BrainAnimations.h"
#include "puzzle/IqCounter.h"
#include "puzzle/LevelCompletedPanel.h"
#include "shell/GameContext.h"
#include "shell/Notification.h"

namespace pondrix {

LevelCompleteSequence::LevelCompleteSequence(GameContext& game, LevelCompletedPanel& panel)
    : game_(game), panel_(panel), tasks_(game.tweens()), rateCall_(game.tweens()) {}

LevelCompleteSequence::~LevelCompleteSequence() {
    cancel();
}

std::string LevelCompleteSequence::toastText(int bonusHints) {
    return bonusHints == 1 ? "You received 1 hint."
                           : "You received " + std::to_string(bonusHints) + " hints.";
}

void LevelCompleteSequence::cancel() {
    tasks_.cancelAll();
    // Once the sequence has finished, running_ is false and a rate call still waiting is left
    // alone.
    if (running_) rateCall_.cancelAll();
    // The panel's own tweens of the shared parts give way too.
    for (px::DisplayObject* part : {&panel_.title(), &panel_.brain(), &panel_.proverb(),
                                    &panel_.icon(), &panel_.check(), &panel_.checkMark()})
        game_.tweens().killTweensOf(*part);
    running_ = false;
}

void LevelCompleteSequence::start(const std::string& levelTitle, std::optional<int> bonusHints,
                                  Steps steps) {
    cancel();
    running_ = true;
    steps_ = std::move(steps);
    title_ = levelTitle;
    // Tests for presence, not amount: a bonus of 0 would still be announced, as "0 hints".
    if (bonusHints) game_.notification().animateIn(toastText(*bonusHints), 0);
    px::TaskScope& tw = tasks_;
    tw.to(panel_.title(), 0.5, {.alpha = 0});
    tw.to(panel_.proverb(), 0.5, {.alpha = 0});
    // The three fades last equally long, so this one's completion stands for all of them.
    tw.to(panel_.brain(), 0.5, {.alpha = 0}, {.onComplete = [this] { showTitle(); }});
}

void LevelCompleteSequence::showTitle() {
    const int h = panel_.visibleHeight();
    px::DisplayObject& check = panel_.check();
    px::DisplayObject& title = panel_.title();
    px::DisplayObject& icon = panel_.icon();
    panel_.animations().stopAll();
    panel_.counter().stop();

    game_.applySnapText(title, title_);
    game_.applySnapText(panel_.iconTitle(), "Completed!");
    // The texts are set first because their heights count here. With h = 800 and a check 150 high,
    // the check lands at 325 - 50 = 275, the title ends there and the badge starts at 425.
    check.y = std::floor((h - check.height()) / 2) - 50;
    title.y = check.y - title.height();
    icon.y = check.y + check.height();
    panel_.centreAcross(title);
    panel_.centreAcross(icon);
    panel_.centreAcross(check);

    px::TaskScope& tw = tasks_;
    icon.alpha = 0;
    check.alpha = 0;
    title.alpha = 0;
    tw.to(icon, 0.4, {.alpha = 1}, {.onComplete = [this] { badgeShown(); }});
    tw.to(check, 0.5, {.alpha = 1}, {.delay = 0.3});
    // The tick pops up from a little smaller as it fades in.
    panel_.checkMark().scaleX = panel_.checkMark().scaleY = 0.5;
    tw.to(panel_.checkMark(), 0.5, {.scaleX = 1, .scaleY = 1},
          {.delay = 0.3, .ease = px::Ease::EaseOutBack});
    tw.to(title, 0.5, {.alpha = 1}, {.delay = 0.2});
    // Called at once, while the title is still clear and waiting out its 0.2 s delay.
    if (steps_.titleShown) steps_.titleShown();
}

void LevelCompleteSequence::badgeShown() {
    // The rate screen comes over the level list after the puzzle has closed, so its call is
    // kept apart from the steps that the sequence's end cancels.
    if (steps_.rate) rateCall_.after(2.2, steps_.rate);
    tasks_.after(2.0, [this] {
        // Cleared before the callback, so that a cancel() made from within it spares the rate
        // call, due 0.2 s later.
        running_ = false;
        if (steps_.finished) steps_.finished();
    });
}

}  // namespace pondrix
