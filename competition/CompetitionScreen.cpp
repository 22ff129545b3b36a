#include "competition/CompetitionScreen.h"

#include "engine/ArtLibrary.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/VectorImage.h"
#include "menus/MainScreen.h"
#include "shell/Main.h"

namespace pondrix {

CompetitionScreen::CompetitionScreen(Main& main) : Screen(main) {
    // Until the competition is built the screen is its frame: background, bar and back button.
    auto& bg = make<px::Shape>();
    bg.name = "BG";
    bg.fillRect({0, 0, 480, 768}, px::Color::hex(0x3A66B5), px::Color::hex(0x1B2F63));
    auto& bar = make<px::Shape>();
    bar.name = "topBar";
    bar.fillRect({0, 0, 480, 70}, px::Color::hex(0x1B2F63, 220));
    auto& back = make<px::VectorImage>(main.art().svg("back"), 56, 56);
    back.name = "backBtn";
    back.x = 10;
    back.y = 7;
}

void CompetitionScreen::setUpScreen() {
    maximizeObject(*getChildByName("BG"));
    centerObject(*getChildByName("BG"));
    getChildByName("topBar")->setWidth(visibleWidth());
}

void CompetitionScreen::open() {
    attachOnTop();
    main_.basicInfoAtTop();
    listen(*getChildByName("backBtn"), [this] {
        if (!pressAllowed()) return;
        close();
        main_.mainScreen->open();
    });
}

void CompetitionScreen::backKey() {
    if (px::DisplayObject* back = getChildByName("backBtn"); back && stage()) stage()->tap(*back);
}

}  // namespace pondrix
