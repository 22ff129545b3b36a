#pragma once
// The ask-a-friend panel: opened over the puzzle by its ask button, it offers to share a
// picture of the board with a request for help. It stays open after sharing until the player
// closes it with its back button, the cover or the back key.

#include <functional>

#include "shell/OverlayScreen.h"

namespace pondrix {

/// The panel `panel_askAFriend`. Owned by the screen stack; the context outlives it.
class AskAFriendPanel : public OverlayScreen {
public:
    /// The panel's two texts, shown as drawn.
    static constexpr const char* kText1 = "Stuck on a word?";
    static constexpr const char* kText2 =
        "Send your friends a picture of the board and ask them "
        "to help you find the rest.";

    /// Builds the panel; ask runs the puzzle's `postImageForHelp`.
    AskAFriendPanel(GameContext& game, std::function<void()> ask);

    /// Opens the panel over the puzzle and reports its screen view.
    void open() override;

    /// The ask button.
    px::DisplayObject& askAFriendBtn() { return *askBtn_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "AskAFriendPanel"; }

protected:
    void buildContent() override;

private:
    std::function<void()> ask_;
    px::DisplayObject* askBtn_ = nullptr;
};

}  // namespace pondrix
