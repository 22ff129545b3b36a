#pragma once
// The quest screen: the ten quests of one level.

#include "shell/Screen.h"

namespace pondrix {

/// The quest screen: the ten quests of one level. Owned by the shell for the whole run.
class CategoryScreen : public Screen {
public:
    explicit CategoryScreen(Main& main);

    /// Opens the screen on top of the shell.
    void open(int levelIndex, int questIndex);
    /// The back key presses the screen's back button, when it has one.
    void backKey() override;
    const char* className() const override { return "CategoryScreen"; }
};

}  // namespace pondrix
