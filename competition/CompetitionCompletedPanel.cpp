/*
 * Shows the result of a competition game over the puzzle: a cover, an animation, the scores and a
 * sentence. layout() must run before present(), which places the parts from the width and height
 * stored there. present() clears the last showing, fills in the texts, stacks the parts at their
 * resting places and only then starts the tweens that bring them in. Those tweens belong to
 * tasks_, so hide() can cancel them together.
 */
#include "competition/CompetitionCompletedPanel.h"

#include <cmath>

#include "engine/Bitmap.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "puzzle/BrainAnimations.h"
#include "puzzle/LevelCompletedPanel.h"
#include "shell/DesignSize.h"
#include "shell/GameContext.h"
#include "shell/Screen.h"
#include "shell/TextPart.h"

namespace pondrix {

CompetitionCompletedPanel::CompetitionCompletedPanel(GameContext& game)
    : game_(game), tasks_(game.tweens()) {
    name = "panel_levelCompleted";
    auto& cover = make<px::Shape>();
    cover.name = "BG";
    cover.fillRect({0, 0, kDesignWidth, kDesignHeight}, px::Color::hex(0x3557A8, 242),
                   px::Color::hex(0x18265C, 248));
    bg_ = &cover;
    animations_ = &adopt(std::make_unique<BrainAnimations>(game.art(), kBrainSize));
    title_ = &TextPart::panelText(*this, game.fonts(), "title", 50, px::Color::hex(0xFFD54A), 460);
    questBonus_ =
        &TextPart::panelText(*this, game.fonts(), "quest_bonus", 34, px::Color::hex(0xFFFFFF), 460);
    timeBonus_ =
        &TextPart::panelText(*this, game.fonts(), "time_bonus", 34, px::Color::hex(0xFFFFFF), 460);
    totalBonus_ =
        &TextPart::panelText(*this, game.fonts(), "total_bonus", 40, px::Color::hex(0xFFD54A), 460);
    proverb_ = &TextPart::panelText(*this, game.fonts(), "proverb", 25, px::Color::hex(0xFFFFFF),
                                    420, true);
    for (px::DisplayObject* part : children()) part->mouseChildren = false;
    bg_->mouseEnabled = true;  // the cover swallows presses meant for the puzzle beneath
    visible = false;
    alpha = 0;
}

CompetitionCompletedPanel::~CompetitionCompletedPanel() = default;

void CompetitionCompletedPanel::layout(const Screen& screen) {
    w_ = screen.visibleWidth();
    h_ = screen.visibleHeight();
    // The cover is sized and centred before it is replaced by a bitmap. bg_ must then point at the
    // object replace() returns, which needs its mouse setting given again.
    screen.maximizeObject(*bg_);
    screen.centerObject(*bg_);
    bg_ = &px::Bitmap::replace(*bg_, game_.runtime().renderer(), 0.25);
    bg_->mouseEnabled = true;
    // Sample texts give every part its height before the first showing.
    game_.applySnapText(*title_, "Awesome!");
    game_.applySnapText(*questBonus_, "Quest Score: 100");
    game_.applySnapText(*timeBonus_, "Time Score: 0");
    game_.applySnapText(*totalBonus_, "Total Score: 0");
    for (px::DisplayObject* part : {title_, questBonus_, timeBonus_, totalBonus_, proverb_}) {
        centreAcross(*part);
    }
    animations_->x = std::floor((w_ - kBrainSize) / 2);
}

void CompetitionCompletedPanel::centreAcross(px::DisplayObject& part) const {
    // Rounded down to a whole coordinate: a part 301 wide in a width of 480 lands at 89. The
    // result depends on the part's width, so it has to be worked out again after each change of
    // text.
    part.x = std::floor((w_ - part.width()) / 2);
}

void CompetitionCompletedPanel::hide() {
    animations_->stopAll();
    tasks_.cancelAll();
    visible = false;
    alpha = 0;
}

void CompetitionCompletedPanel::showTotal(long total) {
    // Runs for each step of the count. The line widens as digits are added, so it is centred anew
    // each time.
    shownTotal_ = total;
    game_.applySnapText(*totalBonus_, "Total Score: " + std::to_string(total));
    centreAcross(*totalBonus_);
}

void CompetitionCompletedPanel::present(const Content& content,
                                        std::function<void()> onTriviaArrived) {
    // Starting from the hidden state stops tweens left from an earlier showing from moving the
    // same parts.
    hide();
    game_.applySnapText(*title_, content.congratulation);
    game_.applySnapText(*questBonus_, "Quest Score: " + std::to_string(content.questScore));
    game_.applySnapText(*timeBonus_, "Time Score: " + std::to_string(content.timeScore));
    // Sets the counter's starting text, which also gives the line its height for the stacking
    // below. It centres the line itself, so totalBonus_ is not in the next loop.
    showTotal(0);
    game_.applySnapText(*proverb_, LevelCompletedPanel::triviaHtml(content.sentence));
    for (px::DisplayObject* part : {title_, questBonus_, timeBonus_, proverb_}) centreAcross(*part);

    visible = true;
    alpha = 0;
    animations_->alpha = 1;
    // The quest score is the anchor, 20 above the middle: a height of 800 puts it at 380. The
    // lines below follow from it downwards and the animation and title upwards, each using the
    // place of the one before, so the order of these lines matters.
    questBonus_->y = std::floor(h_ / 2.0 - 20);
    timeBonus_->y = questBonus_->y + questBonus_->height() + 5;
    totalBonus_->y = timeBonus_->y + timeBonus_->height() + 5;
    proverb_->y = totalBonus_->y + totalBonus_->height() + 40;
    animations_->y = questBonus_->y - 10 - kBrainSize;
    title_->y = animations_->y - 40 - title_->height();
    animations_->play(content.animation);

    const long total = content.questScore + content.timeScore;
    // The tween passes fractional values, and rounding down shows whole scores on the way to the
    // total.
    tasks_.number(0, static_cast<double>(total), kCountTime,
                  [this](double value) { showTotal(static_cast<long>(std::floor(value))); },
                  {.delay = kCountDelay, .ease = px::Ease::Linear});

    // The whole panel fades in from 0.5 to 1.0, so it is fully opaque just as the title, the first
    // part, starts to arrive.
    tasks_.to(*this, 0.5, {.alpha = 1}, {.delay = 0.5});
    const std::pair<px::DisplayObject*, double> comings[] = {{title_, 1.0},      {animations_, 1.1},
                                                             {questBonus_, 1.2}, {timeBonus_, 1.3},
                                                             {totalBonus_, 1.4}, {proverb_, 1.5}};
    for (const auto& [part, delay] : comings) {
        // y already holds the resting place, so it is read before the part is lifted by 50 and
        // made transparent: a line resting at 380 starts from 330. The starts are 0.1 apart, and
        // the last part settles at 2.0.
        const double restY = part->y;
        part->y = restY - 50;
        part->alpha = 0;
        px::TweenOptions options{.delay = delay};
        // The sentence arrives last and alone carries the callback. It occurs once in the list, so
        // the callback is moved from only once.
        if (part == proverb_) options.onComplete = std::move(onTriviaArrived);
        tasks_.to(*part, 0.5, {.y = restY, .alpha = 1}, std::move(options));
    }
}

}  // namespace pondrix
