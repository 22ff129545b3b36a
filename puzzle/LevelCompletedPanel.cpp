#include "puzzle/LevelCompletedPanel.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ArtLibrary.h"
#include "engine/Bitmap.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/Tweener.h"
#include "engine/VectorImage.h"
#include "puzzle/BrainAnimations.h"
#include "puzzle/IqCounter.h"
#include "puzzle/TriviaList.h"
#include "shell/DesignSize.h"
#include "shell/GameContext.h"
#include "shell/Screen.h"
#include "shell/TextPart.h"

namespace pondrix {

namespace {
constexpr double kCheckSize = 150;
constexpr double kBadgeW = 290, kBadgeH = 72;
constexpr double kGlowRadius = 330;
// The plate that carries the IQ digits across the middle of the brain.
constexpr double kPlateW = 162, kPlateH = 64;

// A sunburst of soft rays and a halo, drawn about (kGlowRadius, kGlowRadius).
void drawGlow(px::Shape& glow) {
    const px::Point c{kGlowRadius, kGlowRadius};
    constexpr int kRays = 18;
    constexpr double kPi = std::numbers::pi;
    for (int k = 0; k < kRays; ++k) {
        double a = k * 2 * kPi / kRays, half = kPi / kRays * 0.3;
        glow.fillPolygon(
            {c,
             {c.x + std::cos(a - half) * kGlowRadius, c.y + std::sin(a - half) * kGlowRadius},
             {c.x + std::cos(a + half) * kGlowRadius, c.y + std::sin(a + half) * kGlowRadius}},
            px::Color::hex(0xFFFFFF, 11));
    }
    for (int i = 0; i < 6; ++i) {
        double r = 150 - i * 18;
        glow.fillEllipse(c, r, r, px::Color::hex(0xFFE58A, static_cast<std::uint8_t>(14 + i * 4)));
    }
}
}  // namespace

LevelCompletedPanel::LevelCompletedPanel(GameContext& game)
    : game_(game),
      counter_(std::make_unique<IqCounter>(
          game.loop(), game.tweens(),
          [this](const std::string& value) { game_.applySnapText(*intelligence_, value); })),
      tasks_(game.tweens()) {
    name = "panel_levelCompleted";

    auto& cover = make<px::Shape>();
    cover.name = "BG";
    // Opaque: the found words beneath would show through the trivia text.
    cover.fillRect({0, 0, kDesignWidth, kDesignHeight}, px::Color::hex(0x3557A8),
                   px::Color::hex(0x18265C));
    bg_ = &cover;

    glow_ = &make<px::DisplayObject>();
    glow_->name = "glow";
    glow_->mouseEnabled = glow_->mouseChildren = false;
    auto& halo = glow_->make<px::Shape>();
    halo.name = "halo";
    halo.x = halo.y = -kGlowRadius;
    drawGlow(halo);
    // Soft rays need few pixels: a picture at half a pixel a unit, made once.
    px::Bitmap::replace(halo, game.runtime().renderer(), 0.5);

    brain_ = &make<px::DisplayObject>();
    brain_->name = "mc_brain";
    animations_ = &brain_->adopt(std::make_unique<BrainAnimations>(game.art(), kBrainSize));
    auto& pic = brain_->make<px::VectorImage>(game.art().svg("brain"), kBrainSize, kBrainSize);
    pic.name = "pic";
    // The digits stand on a plate of their own, so the brain's folds do not run through them.
    auto& plate = brain_->make<px::Shape>();
    plate.name = "plate";
    const px::Rect r{(kBrainSize - kPlateW) / 2, (kBrainSize - kPlateH) / 2, kPlateW, kPlateH};
    plate.fillRoundRect({r.x, r.y + 4, r.w, r.h}, r.h / 2, px::Color::hex(0xA63A5C));
    plate.fillRoundRect(r, r.h / 2, px::Color::hex(0xD9587C));
    plate.fillRoundRect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, r.h / 2 - 3, px::Color::hex(0xFFFFFF),
                        px::Color::hex(0xFFE3EC));
    intelligence_ = &TextPart::panelText(*brain_, game.fonts(), "mc_intelligence", 46,
                                         px::Color::hex(0x8A1F4C), kBrainSize);

    // The texts go above the brain, so the confetti flies behind them.
    title_ = &TextPart::panelText(*this, game.fonts(), "title", 50, px::Color::hex(0xFFD54A), 470);
    proverb_ = &TextPart::panelText(*this, game.fonts(), "proverb", 25, px::Color::hex(0xFFFFFF),
                                    420, true);
    TextPart::field(*proverb_).balanceLines = true;

    check_ = &make<px::DisplayObject>();
    check_->name = "mc_check";
    checkMark_ = &check_->make<px::DisplayObject>();
    checkMark_->name = "tick";
    checkMark_->x = checkMark_->y = kCheckSize / 2;
    auto& tick = checkMark_->make<px::VectorImage>(game.art().svg("tick"), kCheckSize, kCheckSize);
    tick.x = tick.y = -kCheckSize / 2;

    icon_ = &make<px::DisplayObject>();
    icon_->name = "mc_icon";
    auto& ribbon = icon_->make<px::Shape>();
    ribbon.name = "ribbon";
    ribbon.fillRoundRect({0, 4, kBadgeW, kBadgeH}, kBadgeH / 2, px::Color::hex(0xB86E0C));
    ribbon.fillRoundRect({0, 0, kBadgeW, kBadgeH}, kBadgeH / 2, px::Color::hex(0xD98A10));
    ribbon.fillRoundRect({4, 4, kBadgeW - 8, kBadgeH - 8}, kBadgeH / 2 - 4,
                         px::Color::hex(0xFFE58A), px::Color::hex(0xFFAA22));
    ribbon.fillRoundRect({22, 9, kBadgeW - 44, 12}, 6, px::Color::hex(0xFFFFFF, 90));
    iconTitle_ =
        &TextPart::panelText(*icon_, game.fonts(), "title", 34, px::Color::hex(0x6B3E0A), kBadgeW);

    for (px::DisplayObject* part : children()) part->mouseChildren = false;
    bg_->mouseEnabled = true;  // the cover swallows presses meant for the puzzle beneath
    visible = false;
    alpha = 0;
}

LevelCompletedPanel::~LevelCompletedPanel() = default;

void LevelCompletedPanel::layout(const Screen& screen) {
    w_ = screen.visibleWidth();
    h_ = screen.visibleHeight();
    screen.maximizeObject(*bg_);
    screen.centerObject(*bg_);
    bg_ = &px::Bitmap::replace(*bg_, game_.runtime().renderer(), 0.25);
    bg_->mouseEnabled = true;
    // Snapshots of sample texts give every text part its height before the first showing.
    game_.applySnapText(*intelligence_, "0.00");
    intelligence_->y = std::floor((kBrainSize - intelligence_->height()) / 2);
    game_.applySnapText(*iconTitle_, "Completed!");
    iconTitle_->y = std::floor((kBadgeH - iconTitle_->height()) / 2);
    game_.applySnapText(*title_, "Awesome!");
    for (px::DisplayObject* part : {title_, icon_, brain_, proverb_, check_}) centreAcross(*part);
}

void LevelCompletedPanel::centreAcross(px::DisplayObject& part) const {
    part.x = std::floor((w_ - part.width()) / 2);
}

std::string LevelCompletedPanel::triviaHtml(std::string_view sentence) {
    return "<font color=\"" + std::string(kLeadInColour) + "\">" +
           std::string(TriviaList::kLeadIn) + "</font> " + std::string(sentence);
}

void LevelCompletedPanel::hide() {
    counter_->stop();
    animations_->stopAll();
    tasks_.cancelAll();
    visible = false;
    alpha = 0;
    // Hidden through a whole quest: its pictures are made again when it is next presented.
    releasePictures();
}

void LevelCompletedPanel::present(const Content& content, std::function<void()> onTriviaArrived) {
    hide();
    icon_->alpha = 0;
    check_->alpha = 0;

    game_.applySnapText(*title_, content.congratulation);
    // Small text that never grows: drawn at the pixels it is shown at, so its digits and
    // letters keep even spacing.
    game_.applySnapText(*proverb_, triviaHtml(content.sentence), SnapDensity::AsShown);
    centreAcross(*title_);
    centreAcross(*proverb_);

    visible = true;
    alpha = 0;
    brain_->alpha = 1;
    brain_->y = std::floor((h_ - kBrainSize) / 2) - 50;
    proverb_->y = brain_->y + kBrainSize + 40;
    title_->y = brain_->y - 40 - title_->height();
    glow_->x = brain_->x + kBrainSize / 2;
    glow_->y = brain_->y + kBrainSize / 2;
    glow_->alpha = 1;
    glow_->scaleX = glow_->scaleY = 1;
    breathe(true);

    animations_->play(content.animation);
    counter_->start(content.iqFrom, content.iqTo);

    px::TaskScope& tw = tasks_;
    tw.to(*this, 0.5, {.alpha = 1}, {.delay = 0.5});
    const double titleY = title_->y, proverbY = proverb_->y;
    title_->y = titleY - 50;
    title_->alpha = 0;
    tw.to(*title_, 0.5, {.y = titleY, .alpha = 1}, {.delay = 1.0});
    proverb_->y = proverbY - 50;
    proverb_->alpha = 0;
    tw.to(*proverb_, 0.5, {.y = proverbY, .alpha = 1},
          {.delay = 1.2, .onComplete = std::move(onTriviaArrived)});
}

void LevelCompletedPanel::breathe(bool out) {
    // The halo swells and settles while the panel is up.
    const double s = out ? 1.08 : 1.0;
    tasks_.to(*glow_, 1.1, {.scaleX = s, .scaleY = s},
              {.ease = px::Ease::EaseInOutQuad, .onComplete = [this, out] { breathe(!out); }});
}

}  // namespace pondrix
