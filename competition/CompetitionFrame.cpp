/*
 * Builds a plain screen from a background, a top bar and a back button, where the button replaces
 * the screen with the one given at construction. The constructor draws the parts in design units
 * and names them; the later methods find them by those names, so a renamed part must be renamed
 * there too.
 */
#include "competition/CompetitionFrame.h"

#include "engine/ArtLibrary.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/VectorImage.h"
#include "shell/DesignSize.h"
#include "shell/GameContext.h"
#include "shell/ScreenStack.h"

namespace pondrix {

CompetitionFrame::CompetitionFrame(GameContext& game, ScreenId before)
    : Screen(game), back_(before) {
    auto& bg = make<px::Shape>();
    bg.name = "BG";
    bg.fillRect({0, 0, kDesignWidth, kDesignHeight}, px::Color::hex(0x3A66B5),
                px::Color::hex(0x1B2F63));
    auto& bar = make<px::Shape>();
    bar.name = "topBar";
    bar.fillRect({0, 0, kDesignWidth, 70}, px::Color::hex(0x1B2F63, 220));
    auto& back = make<px::VectorImage>(game.art().svg("back"), 56, 56);
    back.name = "backBtn";
    back.x = 10;
    back.y = 7;
}

void CompetitionFrame::setUpScreen() {
    maximizeObject(*getChildByName("BG"));
    centerObject(*getChildByName("BG"));
    // The bar was drawn kDesignWidth wide, so it is resized here in case the visible width
    // differs.
    getChildByName("topBar")->setWidth(visibleWidth());
}

void CompetitionFrame::open() {
    attachOnTop();
    game_.basicInfoAtTop();
    listen(*getChildByName("backBtn"), [this] {
        if (pressAllowed()) screens().replace(back_);
    });
}

void CompetitionFrame::backKey() {
    // Tapping the button through the stage sends the key down the same path as a press, so
    // pressAllowed() still applies. Off the stage the key does nothing.
    if (px::DisplayObject* back = getChildByName("backBtn"); back && stage()) stage()->tap(*back);
}

}  // namespace pondrix
