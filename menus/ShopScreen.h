#pragma once
// The hints screen: how many hints the player holds and the free ways to earn more (a
// rewarded video, the Facebook page, sharing and, once both are used, rating). It grants
// nothing itself: each row hands its action to the shell's hint rewards, whose grants set the
// title and the video row while the panel is open.

#include <array>

#include "engine/Signal.h"
#include "shell/OverlayScreen.h"

namespace px {
class Shape;
}

namespace pondrix {

class MainButtonTint;

/// The hints screen. Owned by the screen stack for the whole run; the context's hint rewards
/// outlive it.
class ShopScreen : public OverlayScreen {
public:
    /// The rows, top to bottom (the rate row stands in the Facebook row's place).
    enum Row { Video, Facebook, Share, Rate };

    /// Builds the screen on the game's context and listens to the grants.
    explicit ShopScreen(GameContext& game);
    ~ShopScreen() override;

    /// Shows the panel filled from the current progress.
    void open() override;
    /// Fills the title and the rows from the progress, the settings and the video's readiness.
    void populateShop();

    /// A row, for the grants and tests.
    MainButtonTint& row(Row which) const { return *rows_[which]; }
    /// The title text "You have N hints".
    px::DisplayObject& title() const { return *title_; }
    /// The lower band behind the rows.
    px::Shape& footer() const { return *footer_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "ShopScreen"; }

protected:
    double exitDelay() const override { return 0; }
    void buildContent() override;

private:
    void pressed(Row which);
    void setTitle();
    void cutFooterAt(const px::DisplayObject& lastRow);

    std::array<MainButtonTint*, 4> rows_{};
    px::DisplayObject* title_ = nullptr;
    px::Shape* panel_ = nullptr;
    px::Shape* footer_ = nullptr;
    px::ListenerId titleListener_ = 0, videoListener_ = 0;
};

}  // namespace pondrix
