#pragma once
// The frame shared by the level list and the quest screen: the backdrop `BG`, the top bar with
// the back button `backBtn` and the title `mc_txt_title`, and the bottom bar.

#include <memory>
#include <string>

#include "shell/Screen.h"

namespace px {
class PictureCache;
}  // namespace px

namespace pondrix {

/// Base of the full menu screens that have a back button. The game context outlives it.
class FramedScreen : public Screen {
public:
    ~FramedScreen() override;

    /// Presses the back button.
    void backKey() override;
    /// The back button, pressed by the device back key.
    px::DisplayObject& backBtn() const { return *backBtn_; }

    /// Height of the top bar holding the back button and the title; the level list's visible
    /// area starts right below it.
    static constexpr double kTopBarHeight = 58;
    /// Height of the bottom bar.
    static constexpr double kBottomBarHeight = 54;

protected:
    explicit FramedScreen(GameContext& game);

    /// Fits the frame to the visible area and shows title (the title's resting place is
    /// centred in the top bar). Called from the screen's set-up.
    void setUpFrame(const std::string& title);
    /// The entrance of the back button (from 80 units to the left) and of the title (from
    /// y = -100), both 0.5 s after 0.7 s; the input gate opens when the back button is in.
    void animateFrame();
    /// Puts the two controls at rest, where a closed screen's cut-short entrance left them.
    void restFrame();

    /// Pictures of the screen's drawings, at the device's density.
    px::PictureCache& pictures() const { return *pictures_; }
    px::DisplayObject& title() const { return *title_; }
    px::DisplayObject& bottomBar() const { return *bottomBar_; }
    /// Forgets the cached pictures that nothing shows.
    void forgetUnusedPictures() override;

private:
    std::unique_ptr<px::PictureCache> pictures_;
    px::DisplayObject* bg_;
    px::DisplayObject* topBar_;
    px::DisplayObject* bottomBar_;
    px::DisplayObject* title_;
    px::DisplayObject* backBtn_;
};

}  // namespace pondrix
