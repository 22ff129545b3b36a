#pragma once
// The quest screen: the ten quests of one level as a honeycomb of cells, each with the icon of
// its theme; solved quests show a tick, the next one glows, the rest are locked.

#include <array>
#include <memory>

#include "menus/FramedScreen.h"

namespace px {
class Shape;
}

namespace pondrix {

class LevelData;
class QuestItem;

/// The quest screen. Owned by the screen stack for the whole run; the game context outlives it.
class CategoryScreen : public FramedScreen {
public:
    /// Builds the frame and the ten quest items; init fills them in.
    explicit CategoryScreen(GameContext& game);

    /// Opens the quests of the chosen level (the context's choice). Its quest is the one just
    /// left in the puzzle, or -1 from the level list; it is only remembered.
    void open() override;
    /// Clears the input gate, stops listening and leaves the display.
    void close() override;
    /// Takes the game's level data document, if not yet taken.
    void createXML();
    /// Remembers the level and quest, fills the screen and starts the entrance.
    void init(int levelIndex, int questIndex);
    /// Shows each quest's tick from the progress document.
    void repopulateCategories();
    /// Quest item i (0 to 9).
    QuestItem& item(int i) const { return *items_[static_cast<std::size_t>(i)]; }
    /// The level and quest the screen was last opened with.
    int levelIndex() const { return level_; }
    int questIndex() const { return quest_; }
    /// The number of solved quests of the level shown (the current quest's index).
    int questsDone() const;

    /// Quests in a level.
    static constexpr int kQuests = 10;

    /// The class name shown in tree dumps.
    const char* className() const override { return "CategoryScreen"; }

protected:
    void setUpScreen() override;

private:
    void populateData();
    void animateItems();
    void onItemClicked(QuestItem& item);
    bool questDone(int quest) const;

    const LevelData* words_ = nullptr;
    int level_ = 0;
    int quest_ = -1;
    std::array<QuestItem*, kQuests> items_{};
};

}  // namespace pondrix
