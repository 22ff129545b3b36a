#include "menus/LevelsScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Bitmap.h"
#include "engine/Shape.h"
#include "engine/Tweener.h"
#include "menus/LevelGroup.h"
#include "menus/LevelItem.h"
#include "menus/MenuArt.h"
#include "menus/MobileScroller.h"
#include "menus/ScrollContent.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/LevelData.h"
#include "shell/ScreenStack.h"

namespace pondrix {

namespace {
constexpr double kFirstGroupY = 14;
constexpr double kGroupGap = 40;
constexpr double kFarOut = 100;   // groups this far outside the mask are hidden
constexpr int kGroupsBefore = 2;  // the entrance animates from two groups before the current
constexpr int kGroupsAfter = 10;  // to ten after it
}  // namespace

LevelsScreen::LevelsScreen(GameContext& game) : FramedScreen(game) {
    // The list scrolls beneath the bars.
    content_ = &make<ScrollContent>();
    content_->name = "levelsContainer";
    setChildIndex(*content_, 1);
    makeContentBackground();
    mask_ = &make<px::Shape>();
    mask_->name = "levelsMask";
    setChildIndex(*mask_, 2);
}

LevelsScreen::~LevelsScreen() {
    // The scroller lets go of the content's mask while both still exist.
    scroller_.reset();
}

void LevelsScreen::makeContentBackground() {
    // An empty picture that only gives the content its size, so the list can scroll a little
    // past its last group.
    contentBG_ = &content_->make<px::Bitmap>(nullptr, LevelGroup::kWidth, 100);
    contentBG_->name = "BG";
    MenuArt::untouchable(*contentBG_);
}

px::DisplayObject& LevelsScreen::levelsMask() const {
    return *mask_;
}

void LevelsScreen::setUpScreen() {
    const double w = visibleWidth(), h = visibleHeight();
    setUpFrame("Choose level");
    mask_->clear();
    mask_->fillRect({0, 0, w, h - kListTop - bottomBar().height()}, px::Color::hex(0xFFFFFF));
    mask_->x = 0;
    mask_->y = kListTop;
    // Centred by the width it has now, while it holds only its background.
    content_->x = std::floor((w - content_->width()) / 2);
    content_->y = kListTop;
    scroller_ = std::make_unique<MobileScroller>(game_.runtime().stage(), game_.loop(),
                                                 game_.tweens(), *content_, *mask_);
    scroller_->onScrollerMove = [this] { onScrollerMove(); };
}

void LevelsScreen::createXML() {
    if (!words_) words_ = &game_.levelData();
}

void LevelsScreen::init() {
    createXML();
    createLevels();
}

int LevelsScreen::levelsDone() const {
    int done = 0;
    for (pugi::xml_node level : game_.progress().words().children("level"))
        if (ProgressDocument::isDone(level)) ++done;
    return done;
}

void LevelsScreen::createLevels() {
    content_->destroyAllOwned();
    makeContentBackground();
    levelsArray_.clear();
    groupsArray_.clear();
    groupRestY_.clear();

    const std::size_t levels = words_->levelCount();
    const std::size_t groups = levels / LevelGroup::kItems;
    const int current = levelsDone();
    levelsArray_.reserve(groups * LevelGroup::kItems);
    groupsArray_.reserve(groups);
    double groupY = kFirstGroupY;
    // The progress levels are walked in step with the items: looking each up by its index
    // would make the build grow with the square of the level count.
    pugi::xml_node progress = game_.progress().words().child("level");
    for (std::size_t g = 0; g < groups; ++g) {
        auto& group = content_->make<LevelGroup>(game_.fonts(), game_.art(), pictures());
        group.name = "groupItem" + std::to_string(g);
        for (int j = 0; j < LevelGroup::kItems; ++j) {
            LevelItem& item = group.item(j);
            item.i = static_cast<int>(g) * LevelGroup::kItems + j;
            item.done = ProgressDocument::isDone(progress);
            progress = progress.next_sibling("level");
            if (item.i == current)
                item.setLook(LevelLook::Current);
            else if (item.done)
                item.setLook(LevelLook::Done);
            else
                item.setLook(LevelLook::Locked);
            levelsArray_.push_back(&item);
        }
        group.y = groupY;
        groupRestY_.push_back(groupY);
        groupsArray_.push_back(&group);
        groupY += group.height() + kGroupGap;
    }
    // The background must not count itself when it is fitted to the content.
    contentBG_->setWidth(1);
    contentBG_->setHeight(1);
    contentBG_->setWidth(std::floor(content_->width()));
    contentBG_->setHeight(std::floor(content_->height() + 20));
    // The groups the list opens on are made now; the others when first scrolled to.
    if (groups > 0) {
        const int at = std::min(current / LevelGroup::kItems, static_cast<int>(groups) - 1);
        const int last = std::min(static_cast<int>(groups) - 1, at + kGroupsAfter);
        for (int g = std::max(0, at - kGroupsBefore); g <= last; ++g)
            buildGroup(*groupsArray_[static_cast<std::size_t>(g)]);
    }
}

void LevelsScreen::buildGroup(LevelGroup& group) {
    for (int j = 0; j < LevelGroup::kItems; ++j) {
        LevelItem& item = group.item(j);
        if (item.built()) continue;
        item.build();
        game_.applySnapText(
            item.title(),
            MenuArt::escapeMarkup(words_->displayName(static_cast<std::size_t>(item.i))));
        item.centreTitle();
    }
}

void LevelsScreen::open() {
    createXML();
    game_.applySnapText(title(), "Choose level");
    attachOnTop();
    // A glide left over from the last visit must not carry the list away from its new place.
    scroller_->stop();
    repopulateLevels();
    scroller_->enableScroller();
    onScrollerMove();
    listen(backBtn(), [this] {
        if (pressAllowed()) screens().replace(ScreenId::Main);
    });
    listenPointer(*content_, [this](const px::PointerEvent& e) {
        if (e.phase != px::PointerPhase::Tap) return;
        for (px::DisplayObject* o = e.target; o && o != content_; o = o->parent()) {
            if (auto* item = dynamic_cast<LevelItem*>(o)) {
                onCategoryItemClicked(*item);
                return;
            }
        }
    });
    game_.analytics().screenView("LevelsScreen");
    game_.basicInfoAtTop();
}

void LevelsScreen::close() {
    // Ending the entrance with the screen keeps it from opening the input gate later, under
    // whatever screen is open then.
    Screen::close();
    restFrame();
    if (scroller_) scroller_->disableScroller();
}

void LevelsScreen::refreshItem(LevelItem& item, bool current) {
    item.setLook(current ? LevelLook::Current : LevelLook::Done);
    // An item not made yet takes its look when it is.
    if (!item.built()) return;
    game_.applySnapText(item.title());
    item.centreTitle();
}

void LevelsScreen::repopulateLevels() {
    // Groups left half-way by an entrance that was cut short go back to rest first, so the
    // content is measured as it will stand.
    for (std::size_t g = 0; g < groupsArray_.size(); ++g) {
        tweens().killTweensOf(*groupsArray_[g]);
        groupsArray_[g]->y = groupRestY_[g];
        groupsArray_[g]->alpha = 1;
    }
    const int n = static_cast<int>(levelsArray_.size());
    if (n > 0) {
        int last = levelsDone() - 1, next = last + 1;
        if (last < 0) last = next = 0;
        if (last >= n) last = next = n - 1;
        refreshItem(*levelsArray_[static_cast<std::size_t>(last)], false);
        if (next < n) refreshItem(*levelsArray_[static_cast<std::size_t>(next)], true);
        navigateToLevel();
    }
    animateItems();
}

void LevelsScreen::navigateToLevel() {
    const int n = static_cast<int>(levelsArray_.size());
    const int groups = static_cast<int>(groupsArray_.size());
    const int c = std::min(levelsDone(), n - 1);
    lastGroup_ = std::min(c / LevelGroup::kItems, groups - 1);
    double target = kTopBarHeight + 20 + 160 - groupRestY_[static_cast<std::size_t>(lastGroup_)];
    const double maskBottom = mask_->y + mask_->height();
    const double contentHeight = content_->height();
    // Never so far up that empty space shows below the end, never further down than the top.
    if (target + contentHeight < maskBottom) target = maskBottom - contentHeight;
    if (target > kListTop) target = kListTop;
    content_->y = target;
}

void LevelsScreen::animateItems() {
    setAnimating(true);
    const int groups = static_cast<int>(groupsArray_.size());
    const int first = std::max(0, lastGroup_ - kGroupsBefore);
    const int last = std::min(groups - 1, lastGroup_ + kGroupsAfter);
    for (int g = first, k = 0; g <= last; ++g, ++k) {
        LevelGroup& group = *groupsArray_[static_cast<std::size_t>(g)];
        const double rest = groupRestY_[static_cast<std::size_t>(g)];
        group.y = rest - 100;
        group.alpha = 0;
        tasks().to(group, 0.5, {.y = rest, .alpha = 1},
                   {.delay = 0.2 * k, .ease = px::Ease::EaseOutBack});
    }
    animateFrame();
}

void LevelsScreen::onScrollerMove() {
    const double top = mask_->y, bottom = mask_->y + mask_->height();
    for (LevelGroup* group : groupsArray_) {
        const double p = content_->y + group->y;
        const bool near = !(p < top - kFarOut || p > bottom + kFarOut);
        // A group scrolled away lets go of its titles' pictures; they come back when shown.
        if (group->visible && !near) group->releasePictures();
        if (near) buildGroup(*group);
        group->visible = near;
    }
}

void LevelsScreen::onCategoryItemClicked(LevelItem& item) {
    if (animating()) return;
    if (!item.canOpen() && !game_.testMode()) return;
    // A press that ends a drag or stops a glide opens nothing.
    if (content_->isMoving) return;
    game_.sounds().playButtonSound();
    game_.choice() = {item.i, -1};
    screens().replace(ScreenId::Category);
}

}  // namespace pondrix
