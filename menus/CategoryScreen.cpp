/*
 * Lays out the ten quests of one level and starts the puzzle for the one pressed. open reads the
 * level from the game's shared choice, init fills the items from the level data and the progress
 * document and starts the entrance, and a press writes the choice back before the screen is
 * replaced. The items are made once and refilled at each opening; quest presses are refused while
 * the entrance holds the animating flag.
 */
#include "menus/CategoryScreen.h"

#include <cmath>
#include <string>

#include "engine/Tweener.h"
#include "menus/HexGlow.h"
#include "menus/MenuArt.h"
#include "menus/QuestItem.h"
#include "menus/ThemeIcon.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/LevelData.h"
#include "shell/ScreenStack.h"
#include "shell/ThemeNames.h"

namespace pondrix {

namespace {
constexpr double kColumnStep = 120;
constexpr double kRowStep = 68;
// Rows run from -2 to 4, so the comb's middle is row 1, which is 68 below quest 2. Starting 66
// above the screen's middle puts the comb's middle 2 units below it.
constexpr double kQuest2AboveMiddle = 66;

// Where each quest stands: its column (-1 left, 0 centre, 1 right) and its offset from quest 2
// in rows of 68 units. Together they make a honeycomb of three columns.
constexpr struct {
    int column;
    int row;
} kHoneycomb[CategoryScreen::kQuests] = {{0, -2}, {-1, -1}, {0, 0},  {1, -1}, {1, 1},
                                         {0, 2},  {-1, 1},  {-1, 3}, {0, 4},  {1, 3}};
}  // namespace

CategoryScreen::CategoryScreen(GameContext& game) : FramedScreen(game) {
    for (int i = 0; i < kQuests; ++i) {
        auto& item = make<QuestItem>(game_.art(), pictures());
        item.name = "item_" + std::to_string(i);
        item.i = i;
        items_[static_cast<std::size_t>(i)] = &item;
    }
}

void CategoryScreen::setUpScreen() {
    const double w = visibleWidth(), h = visibleHeight();
    setUpFrame("Level");
    const double quest2Y = h / 2 - kQuest2AboveMiddle;
    for (int i = 0; i < kQuests; ++i) {
        QuestItem& item = *items_[static_cast<std::size_t>(i)];
        item.x = w / 2 + kHoneycomb[i].column * kColumnStep;
        item.y = quest2Y + kHoneycomb[i].row * kRowStep;
    }
}

void CategoryScreen::createXML() {
    if (!words_) words_ = &game_.levelData();
}

void CategoryScreen::open() {
    // Has to come before the back button's listen call, because init drops the listeners already
    // set.
    init(game_.choice().level, game_.choice().quest);
    attachOnTop();
    repopulateCategories();
    listen(backBtn(), [this] {
        if (pressAllowed()) screens().replace(ScreenId::Levels);
    });
    game_.analytics().screenView("CategoryScreen");
    game_.basicInfoAtTop();
}

void CategoryScreen::init(int levelIndex, int questIndex) {
    // Listeners of an earlier opening go first, so no press is heard twice.
    stopListening();
    createXML();
    level_ = levelIndex;
    quest_ = questIndex;
    populateData();
    animateItems();
}

void CategoryScreen::close() {
    // Ending the entrance with the screen keeps it from opening the input gate later, under
    // whatever screen is open then.
    Screen::close();
    // An entrance cut short would leave the title above the screen and the back button off to the
    // left.
    restFrame();
}

bool CategoryScreen::questDone(int quest) const {
    return game_.progress().questDone(static_cast<std::size_t>(level_),
                                      static_cast<std::size_t>(quest));
}

int CategoryScreen::questsDone() const {
    int done = 0;
    for (int q = 0; q < kQuests; ++q)
        if (questDone(q)) ++done;
    return done;
}

void CategoryScreen::populateData() {
    // The name goes into a marked-up string, so its own special characters must not be read as
    // tags.
    const std::string levelName = MenuArt::escapeMarkup(
        words_->displayName(static_cast<std::size_t>(level_ < 0 ? 0 : level_)));
    game_.applySnapText(title(), "Level <font color=\"#fbdb05\">" + levelName + "</font>");
    // Centred again, as setUpFrame placed the title by the width of the shorter text "Level".
    title().x = std::floor((visibleWidth() - title().width()) / 2);

    // The count serves as an index, which relies on the solved quests being the first ones: with 3
    // solved, quests 0 to 2 are done and quest 3 is current. With all 10 solved no index matches
    // and none is current.
    const int current = questsDone();
    for (int i = 0; i < kQuests; ++i) {
        QuestItem& item = *items_[static_cast<std::size_t>(i)];
        item.i = i;
        item.glow().visible = false;
        item.setLook(questDone(i) ? QuestLook::Done : QuestLook::Locked);
        pugi::xml_node game =
            words_->game(static_cast<std::size_t>(level_), static_cast<std::size_t>(i));
        item.icon().showTheme(ThemeNames::iconFrame(game.attribute("name").value()));
        if (i == current) item.setLook(QuestLook::Current);
        // Locked quests listen too; onItemClicked turns their presses away, which lets test mode
        // open them.
        listen(item, [this, &item] { onItemClicked(item); });
    }
}

void CategoryScreen::repopulateCategories() {
    for (int i = 0; i < kQuests; ++i)
        items_[static_cast<std::size_t>(i)]->tick().visible = questDone(i);
}

void CategoryScreen::animateItems() {
    setAnimating(true);
    animateFrame();
    for (int i = 0; i < kQuests; ++i) {
        QuestItem& item = *items_[static_cast<std::size_t>(i)];
        tweens().killTweensOf(item);
        item.scaleX = item.scaleY = 0.01;
        item.alpha = 0;
        // Quest i starts 0.1 s after the one before it, so quest 9 starts at 1.2 s and ends at 1.7
        // s. The frame's back button clears the animating flag at 1.2 s, so presses count from
        // then on.
        tasks().to(item, 0.5, {.alpha = 1, .scaleX = 1, .scaleY = 1},
                   {.delay = 0.3 + 0.1 * i, .ease = px::Ease::EaseOutBack});
    }
}

void CategoryScreen::onItemClicked(QuestItem& item) {
    if (animating()) return;
    if (!item.canOpen() && !game_.testMode()) return;
    game_.sounds().playButtonSound();
    // Written before the switch, so that the next screen finds the new choice when it opens.
    game_.choice() = {level_, item.i};
    screens().replace(ScreenId::Game);
}

}  // namespace pondrix
