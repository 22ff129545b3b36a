#include "menus/MainScreen.h"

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
    auto& logo = intro_->make<px::VectorImage>(main_.art().svg("logo"), 180, 180);
    logo.name = "logo";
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
