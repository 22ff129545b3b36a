#include "menus/MainScreen.h"

#include <cmath>

#include "engine/ArtLibrary.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/VectorImage.h"
#include "shell/Main.h"

namespace pondrix {

MainScreen::MainScreen(Main& main) : Screen(main) { buildIntro(); }

void MainScreen::buildIntro() {
    intro_ = &make<px::DisplayObject>();
    intro_->name = "mc_intro";
    auto& bg = intro_->make<px::Shape>();
    bg.name = "BG";
    bg.fillRect({0, 0, 480, 768}, px::Color::hex(0x3A66B5), px::Color::hex(0x1B2F63));
    // The logo: the honeycomb emblem over the game's name.
    auto& logo = intro_->make<px::DisplayObject>();
    logo.name = "logo";
    auto& emblem = logo.make<px::VectorImage>(main_.art().svg("logo"), 180, 180);
    emblem.name = "emblem";
    auto& title = logo.make<px::DisplayObject>();
    title.name = "mc_title";
    auto& titleText = title.make<px::TextField>(main_.fonts());
    titleText.name = "txt";
    titleText.format.size = 54;
    titleText.format.bold = true;
    titleText.format.color = px::Color::hex(0xFFD54A);
    titleText.setText("Pondrix");
    auto& loading = intro_->make<px::DisplayObject>();
    loading.name = "mc_preloader";
    auto& txt = loading.make<px::TextField>(main_.fonts());
    txt.name = "txt";
    txt.format.size = 22;
    txt.format.bold = true;
    txt.format.color = px::Color::hex(0xFFFFFF);
    txt.setText("Loading...");
}

void MainScreen::setUpScreen() {
    main_.applySnapText(*intro_->getChildByName("mc_preloader"));
    px::DisplayObject& title = *intro_->findPath("logo/mc_title");
    main_.applySnapText(title);
    title.x = std::floor((180 - title.width()) / 2);
    title.y = 190;
    px::DisplayObject& bg = *intro_->getChildByName("BG");
    px::DisplayObject& logo = *intro_->getChildByName("logo");
    px::DisplayObject& loading = *intro_->getChildByName("mc_preloader");
    maximizeObject(bg);
    centerObject(bg);
    centerObject(logo);
    centerObject(loading, "x");
    loading.y = logo.y + logo.height() + 20;
}

void MainScreen::open() {
    attachOnTop();
    intro_->visible = false;
    main_.gameBG().visible = true;
    maximizeObject(main_.gameBG());
    centerObject(main_.gameBG());
    main_.basicInfoAtTop();
}

}  // namespace pondrix
