#pragma once
// The level list: every level as a honeycomb cell, five to a group, in a list dragged with one
// finger. Done levels show a tick, the next level glows, the rest are locked.

#include <memory>
#include <vector>

#include "menus/FramedScreen.h"

namespace px {
class Bitmap;
class Shape;
}  // namespace px

namespace pondrix {

class LevelData;
class LevelGroup;
class LevelItem;
class MobileScroller;
class ScrollContent;

/// The level list. Owned by the screen stack for the whole run; the game context outlives it.
class LevelsScreen : public FramedScreen {
public:
    /// Builds the screen's frame and the empty list; the items are made by init.
    explicit LevelsScreen(GameContext& game);
    ~LevelsScreen() override;

    /// Takes the game's level data document, if not yet taken.
    void createXML();
    /// Builds one item for every level of the full groups of five and gives each its look
    /// from the progress (once, at start-up).
    void init();
    /// Builds the items once the documents are ready (init).
    void loadContent() override { init(); }
    /// Shows the list scrolled to the current level and runs its entrance.
    void open() override;
    /// Stops listening, disables the scroller and leaves the display; the input gate stays.
    void close() override;
    /// Refreshes the last done and the current level, scrolls to the current one and starts
    /// the entrance.
    void repopulateLevels();
    /// Hides the groups far outside the visible area and shows the others.
    void onScrollerMove();
    /// The drag scroller, made on first attachment (null before).
    MobileScroller* scroller() const { return scroller_.get(); }
    /// Every level item, in level order.
    const std::vector<LevelItem*>& levelsArray() const { return levelsArray_; }
    /// The group clips, in order.
    const std::vector<LevelGroup*>& groupsArray() const { return groupsArray_; }
    /// The group the list was last scrolled to and animated around.
    int lastGroup() const { return lastGroup_; }
    /// The scrolled content and its clipping area.
    ScrollContent& levelsContainer() const { return *content_; }
    /// The area the list is clipped to (`levelsMask`).
    px::DisplayObject& levelsMask() const;
    /// Where group g rests inside the content.
    double groupY(std::size_t g) const { return groupRestY_.at(g); }
    /// The number of levels whose progress `done` is "1" (the current level's index).
    int levelsDone() const;

    /// The list's top: the mask's y, and the highest place of the content.
    static constexpr double kListTop = 58;

    /// The class name shown in tree dumps.
    const char* className() const override { return "LevelsScreen"; }

protected:
    void setUpScreen() override;

private:
    void createLevels();
    void makeContentBackground();
    /// Makes the parts and titles of the group's items that are not made yet.
    void buildGroup(LevelGroup& group);
    void refreshItem(LevelItem& item, bool current);
    void navigateToLevel();
    void animateItems();
    void onCategoryItemClicked(LevelItem& item);

    const LevelData* words_ = nullptr;
    ScrollContent* content_;
    px::Bitmap* contentBG_;
    px::Shape* mask_;
    std::unique_ptr<MobileScroller> scroller_;
    std::vector<LevelItem*> levelsArray_;
    std::vector<LevelGroup*> groupsArray_;
    std::vector<double> groupRestY_;
    int lastGroup_ = 0;
};

}  // namespace pondrix
