/*
 * Gives a menu screen its common frame: backdrop, two bars, a title and a back button. The
 * constructor makes the pieces in drawing order, setUpFrame sizes them to the visible area and
 * records where the title and the back button rest, and animateFrame and restFrame both work from
 * those records, so setUpFrame must run first.
 */
#include "menus/FramedScreen.h"

#include <cmath>

#include "engine/PictureCache.h"
#include "engine/Stage.h"
#include "engine/Tweener.h"
#include "menus/MainButton.h"
#include "menus/MenuArt.h"
#include "shell/GameContext.h"
#include "shell/ScreenStack.h"

namespace pondrix {

namespace {
constexpr double kBackSize = 50;
}  // namespace

FramedScreen::FramedScreen(GameContext& game)
    : Screen(game),
      pictures_(std::make_unique<px::PictureCache>(game.runtime().renderer(), game.scale())) {
    bg_ = &make<px::DisplayObject>();
    bg_->name = "BG";
    topBar_ = &make<px::DisplayObject>();
    topBar_->name = "topBar";
    MenuArt::addBar(*topBar_, *pictures_, kTopBarHeight, true);
    bottomBar_ = &make<px::DisplayObject>();
    bottomBar_->name = "bottomBar";
    MenuArt::addBar(*bottomBar_, *pictures_, kBottomBarHeight, false);
    title_ = &MenuArt::textBox(*this, game_.fonts(), "mc_txt_title", 34, px::Color::hex(0xFFFFFF));
    backBtn_ = &make<MainButton>();
    backBtn_->name = "backBtn";
    MenuArt::backArrow(*backBtn_, game_.art(), *pictures_, kBackSize);
}

void FramedScreen::forgetUnusedPictures() {
    pictures_->trim();
}

FramedScreen::~FramedScreen() = default;

void FramedScreen::setUpFrame(const std::string& title) {
    const double w = visibleWidth(), h = visibleHeight();
    game_.showBackdrop(*bg_, MenuArt::kBackdropDesign, &MenuArt::backdrop);
    topBar_->setWidth(w);
    bottomBar_->setWidth(w);
    bottomBar_->y = h - bottomBar_->height();
    backBtn_->x = 14;
    backBtn_->y = std::floor((kTopBarHeight - kBackSize) / 2) - 2;
    // The text comes before the placing, since centring and y depend on the title's new size.
    game_.applySnapText(*title_, title);
    centerObject(*title_, "x");
    title_->y = std::floor((kTopBarHeight - title_->height()) / 2) - 2;
    recordInitialPosition(*title_);
    recordInitialPosition(*backBtn_);
}

void FramedScreen::animateFrame() {
    const Place back = initial(*backBtn_);
    tweens().killTweensOf(*backBtn_);
    // From x = 14 this is -66, and at 50 wide the button starts wholly off the left edge.
    backBtn_->x = back.x - 80;
    tasks().to(*backBtn_, 0.5, {.x = back.x},
               {.delay = 0.7, .ease = px::Ease::EaseOutBack, .onComplete = [this] {
                    // Ends the entrance at 0.7 + 0.5 = 1.2 s, when the title arrives too. The flag
                    // is not set here; the calling screen does that beforehand.
                    setAnimating(false);
                }});
    const Place title = initial(*title_);
    tweens().killTweensOf(*title_);
    title_->y = -100;
    tasks().to(*title_, 0.5, {.y = title.y}, {.delay = 0.7, .ease = px::Ease::EaseOutBack});
}

void FramedScreen::restFrame() {
    for (px::DisplayObject* o : {backBtn_, title_}) {
        const Place rest = initial(*o);
        // Only y is restored for both, because a screen may have centred its title anew since the
        // place was recorded, as CategoryScreen does.
        o->y = rest.y;
    }
    backBtn_->x = initial(*backBtn_).x;
}

void FramedScreen::backKey() {
    // A tap on the button takes the same path as a touch, so the screen's own back listener and
    // its checks apply. Off the stage the key does nothing.
    if (stage()) stage()->tap(*backBtn_);
}

}  // namespace pondrix
