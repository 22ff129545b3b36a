#include "menus/MainScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

#include "engine/ArtLibrary.h"
#include "engine/Bitmap.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/PictureCache.h"
#include "engine/Renderer.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/Tweener.h"
#include "engine/VectorImage.h"
#include "menus/BrainButton.h"
#include "menus/MainButton.h"
#include "menus/MenuArt.h"
#include "services/SocialShare.h"
#include "shell/DesignSize.h"
#include "shell/GGS.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Notification.h"
#include "shell/RemoteSettings.h"
#include "shell/ScreenStack.h"
#include "shell/TextPart.h"

namespace pondrix {

namespace {
constexpr double kWideW = 300, kWideH = 84;  // play and competition
constexpr double kRound = 84;                // hints, settings, invite friends
constexpr double kSupportW = 150, kSupportH = 44;
constexpr double kSettingsAboveBar = 50;
constexpr double kSideOffset = 153;
constexpr double kBrainAboveSettings = 296;
constexpr double kRowStep = 100;
constexpr double kTitleGap = 24;  // at least this much room above and below the top title

// A wide button: a rounded face with an icon on the left and a caption.
MainButton& wideButton(px::DisplayObject& parent, GameContext& game, px::PictureCache& pictures,
                       const char* name, const FacePalette& colours, const char* icon,
                       const char* caption, double captionSize) {
    auto& button = parent.make<MainButton>();
    button.name = name;
    auto& face =
        pictures.add(button, name, {-1, -1, kWideW + 2, kWideH + 8},
                     [&colours](px::Shape& s) { MenuArt::pill(s, kWideW, kWideH, colours); });
    face.name = "face";
    face.mouseEnabled = true;
    auto& art = MenuArt::picture(button, game.art(), icon, 58, 58);
    art.x = 18;
    art.y = (kWideH - 58) / 2;
    auto& label =
        MenuArt::textBox(button, game.fonts(), "mc_label", captionSize, px::Color::hex(0xFFFFFF));
    MenuArt::field(label).setText(caption);
    return button;
}

// A round button drawn about its centre.
MainButton& roundButton(px::DisplayObject& parent, GameContext& game, px::PictureCache& pictures,
                        const char* name, const char* icon) {
    auto& button = parent.make<MainButton>();
    button.name = name;
    const double r = kRound / 2;
    auto& face = pictures.add(button, "round", {-r - 1, -r - 1, kRound + 2, kRound + 7},
                              [](px::Shape& s) { MenuArt::disc(s, kRound, MenuArt::kSky); });
    face.name = "face";
    face.mouseEnabled = true;
    auto& art = MenuArt::picture(button, game.art(), icon, kRound * 0.64, kRound * 0.64);
    art.x = art.y = -kRound * 0.32;
    return button;
}

MainButton& supportButton(px::DisplayObject& parent, GameContext& game, px::PictureCache& pictures,
                          const char* name, const char* caption) {
    auto& button = parent.make<MainButton>();
    button.name = name;
    auto& face =
        pictures.add(button, "support", {-1, -1, kSupportW + 2, kSupportH + 8},
                     [](px::Shape& s) { MenuArt::pill(s, kSupportW, kSupportH, MenuArt::kSlate); });
    face.name = "face";
    face.mouseEnabled = true;
    auto& label = MenuArt::textBox(button, game.fonts(), "mc_label", 18, px::Color::hex(0xFFFFFF));
    MenuArt::field(label).setText(caption);
    return button;
}
}  // namespace

namespace {
// The intro's blue.
void introBackdrop(px::Shape& s) {
    s.fillRect({-2, -2, kDesignWidth + 4, kDesignHeight + 4}, px::Color::hex(0x3A66B5),
               px::Color::hex(0x1B2F63));
}
constexpr const char* kIntroBackdrop = "intro backdrop";
constexpr double kLogoSide = 180;  // the intro's emblem
}  // namespace

bool MainScreen::prepareAhead(GameContext& game) {
    return game.prepareBackdrop(kIntroBackdrop, &introBackdrop) ||
           game.prepareBackdrop(MenuArt::kBackdropDesign, &MenuArt::backdrop);
}

bool MainScreen::prepareArt(GameContext& game) {
    px::Renderer& renderer = game.runtime().renderer();
    const double brain = BrainButton::kSize * game.scale(), logo = kLogoSide * game.scale();
    return px::VectorImage::prepareAhead(renderer, game.art().svg("brain"), brain, brain) ||
           px::VectorImage::prepareAhead(renderer, game.art().svg("logo"), logo, logo);
}

MainScreen::MainScreen(GameContext& game)
    : Screen(game),
      pictures_(std::make_unique<px::PictureCache>(game.runtime().renderer(), game.scale())),
      exitTasks_(game.tweens()) {
    buildMenu();
    buildIntro();
    // The remote settings may arrive while the menu is open: the buttons follow at once.
    RemoteSettings& remote = game.remoteSettings();
    debugModeListener_ = remote.onDebugMode().connect([this] {
        sendData_->visible = true;
        loadData_->visible = true;
    });
    settingsListener_ = remote.onLoaded().connect([this] { showHideCompetitionButton(); });
}

MainScreen::~MainScreen() {
    game_.remoteSettings().onDebugMode().disconnect(debugModeListener_);
    game_.remoteSettings().onLoaded().disconnect(settingsListener_);
}

void MainScreen::buildMenu() {
    bg_ = &make<px::DisplayObject>();
    bg_->name = "BG";
    // A soft shade at the top, under the title.
    topBar_ = &make<px::DisplayObject>();
    topBar_->name = "topBar";
    pictures_->add(*topBar_, "shade", {0, 0, kDesignWidth, 120}, [](px::Shape& s) {
        s.fillRect({-2, -2, kDesignWidth + 4, 122}, px::Color::hex(0x0B1633, 90),
                   px::Color::hex(0x0B1633, 0));
    });
    bottomBar_ = &make<px::DisplayObject>();
    bottomBar_->name = "bottomBar";
    MenuArt::addBar(*bottomBar_, *pictures_, kBottomBarHeight, false);

    topTitle_ = &make<px::DisplayObject>();
    topTitle_->name = "mc_toptitle";
    auto& emblem = MenuArt::picture(*topTitle_, game_.art(), "logo", 96, 96);
    auto& titleBox =
        MenuArt::textBox(*topTitle_, game_.fonts(), "mc_title", 50, px::Color::hex(0xFFD54A));
    MenuArt::field(titleBox).setText("Pondrix");
    emblem.x = 0;
    MenuArt::untouchable(*topTitle_);

    play_ = &wideButton(*this, game_, *pictures_, "btn_play", MenuArt::kLeaf, "play", "PLAY", 40);
    competition_ = &wideButton(*this, game_, *pictures_, "btn_play_competition", MenuArt::kAmber,
                               "trophy", "COMPETITION", 28);
    brain_ = &make<BrainButton>(game_.fonts(), game_.art(), *pictures_);
    brain_->name = "btn_iq";
    invite_ = &roundButton(*this, game_, *pictures_, "btn_invite_friends", "share");
    settings_ = &roundButton(*this, game_, *pictures_, "btn_settings", "settings");
    hints_ = &roundButton(*this, game_, *pictures_, "btn_hints", "hint");
    sendData_ = &supportButton(*this, game_, *pictures_, "btn_send_data", "SEND DATA");
    loadData_ = &supportButton(*this, game_, *pictures_, "btn_load_data", "LOAD DATA");
}

void MainScreen::buildIntro() {
    intro_ = &make<px::DisplayObject>();
    intro_->name = "mc_intro";
    auto& bg = intro_->make<px::DisplayObject>();
    bg.name = "BG";
    // The logo: the honeycomb emblem over the game's name.
    auto& logo = intro_->make<px::DisplayObject>();
    logo.name = "logo";
    auto& emblem = logo.make<px::VectorImage>(game_.art().svg("logo"), kLogoSide, kLogoSide);
    emblem.name = "emblem";
    auto& title = TextPart::make(logo, game_.fonts(), "mc_title",
                                 TextPart::bold(54, px::Color::hex(0xFFD54A)));
    TextPart::field(title).setText("Pondrix");
    auto& loading = TextPart::make(*intro_, game_.fonts(), "mc_preloader",
                                   TextPart::bold(22, px::Color::hex(0xFFFFFF)));
    TextPart::field(loading).setText("Loading...");
}

void MainScreen::setUpScreen() {
    // Texts first: the layout needs their sizes.
    for (MainButton* b : {play_, competition_, sendData_, loadData_}) {
        px::DisplayObject& label = *b->getChildByName("mc_label");
        game_.applySnapText(label);
        const double w = b == play_ || b == competition_ ? kWideW : kSupportW;
        const double h = b == play_ || b == competition_ ? kWideH : kSupportH;
        const double left = b == play_ || b == competition_ ? 84 : 0;
        label.x = std::floor(left + (w - left - label.width()) / 2);
        label.y = std::floor((h - label.height()) / 2) - 1;
    }
    px::DisplayObject& titleName = *topTitle_->getChildByName("mc_title");
    game_.applySnapText(titleName);
    titleName.x = 104;
    titleName.y = std::floor((96 - titleName.height()) / 2);
    game_.applySnapText(*brain_->getChildByName("mc_iq_label"));
    game_.applySnapText(brain_->intelligence());
    brain_->centreIntelligence();
    if (!created) {
        brain_->stopAnimations();
        created = true;
    }
    layOut();
    layOutIntro();
    sendData_->visible = false;
    loadData_->visible = false;
    prepareBeneathIntro();
}

void MainScreen::prepareBeneathIntro() {
    // The menu lies beneath the intro panel until it opens, so drawing it there is never
    // seen; its pictures are made a few pieces at a time, between the shell's start-up ticks,
    // so that no frame of the intro makes them all.
    // The brain stays: its animations run on frames it must not miss. The round buttons come
    // last, out of the frame that first shows the intro, which has its own pictures to make.
    const std::vector<std::vector<px::DisplayObject*>> steps = {{bg_},
                                                                {topBar_, bottomBar_, topTitle_},
                                                                {play_, competition_},
                                                                {invite_, settings_, hints_}};
    for (const auto& step : steps)
        for (px::DisplayObject* o : step) {
            waiting_.push_back({o, o->visible});
            o->visible = false;
        }
    // The shell's common background lies beneath every screen: a picture of it costs little
    // to draw. Its drawing and the picture of it are made in two frames, each about half.
    static constexpr px::PictureOptions kGameBG{.opaque = true, .uniformRows = true};
    preparing_.push_back([this] {
        if (auto* shape = dynamic_cast<px::Shape*>(&game_.gameBG()))
            pictures_->prepareFlatten(*shape, kGameBG);
    });
    preparing_.push_back([this] {
        if (auto* shape = dynamic_cast<px::Shape*>(&game_.gameBG()))
            pictures_->flatten(*shape, kGameBG);
    });
    std::size_t from = 0;
    for (const auto& step : steps) {
        preparing_.push_back([this, from, count = step.size()] {
            for (std::size_t i = from; i < from + count; ++i) show(waiting_[i]);
        });
        from += step.size();
    }
    for (std::size_t i = 0; i < preparing_.size(); ++i)
        tasks().after(kFirstStepAfter + kStepGap * static_cast<double>(i), [this, i] {
            if (i < preparing_.size() && preparing_[i]) std::exchange(preparing_[i], nullptr)();
        });
}

void MainScreen::show(const Waiting& w) {
    // A debug switch may have shown a support button meanwhile: it stays shown.
    w.object->visible = w.object->visible || w.visible;
}

void MainScreen::finishPreparing() {
    for (auto& step : preparing_)
        if (step) std::exchange(step, nullptr)();
    preparing_.clear();
    waiting_.clear();
}

void MainScreen::layOut() {
    const double w = visibleWidth(), h = visibleHeight();
    game_.showBackdrop(*bg_, MenuArt::kBackdropDesign, &MenuArt::backdrop);
    topBar_->setWidth(w);
    bottomBar_->setWidth(w);
    bottomBar_->y = h - bottomBar_->height();
    // Settings stands with its centre half-way across, 50 units above the bottom bar; invite
    // friends and hints stand on its line, 153 units to either side; then the brain, the
    // competition and the play button, one above the other.
    settings_->x = std::floor(w / 2);
    settings_->y = bottomBar_->y - kSettingsAboveBar;
    invite_->x = settings_->x - kSideOffset;
    hints_->x = settings_->x + kSideOffset;
    invite_->y = hints_->y = settings_->y;
    centerObject(*brain_, "x");
    brain_->y = settings_->y - kBrainAboveSettings;
    centerObject(*competition_, "x");
    competition_->y = brain_->y - kRowStep;
    centerObject(*play_, "x");
    play_->y = competition_->y - kRowStep;
    // The title sits in the middle of the room above the play button, smaller when the
    // screen is short (as in landscape), never touching the button.
    const double room = play_->y;
    const double natural = topTitle_->height();
    const double scale = std::clamp((room - 2 * kTitleGap) / natural, 0.5, 1.0);
    topTitle_->scaleX = topTitle_->scaleY = scale;
    centerObject(*topTitle_, "x");
    topTitle_->y = std::max(6.0, std::floor((room - topTitle_->height()) / 2));
    sendData_->x = 12;
    loadData_->x = w - 12 - kSupportW;
    sendData_->y = loadData_->y = 12;
    maximizeObject(game_.gameBG());
    centerObject(game_.gameBG());
    for (px::DisplayObject* o :
         {static_cast<px::DisplayObject*>(play_), static_cast<px::DisplayObject*>(competition_),
          static_cast<px::DisplayObject*>(hints_), static_cast<px::DisplayObject*>(settings_),
          static_cast<px::DisplayObject*>(invite_), topTitle_,
          static_cast<px::DisplayObject*>(brain_)})
        recordInitialPosition(*o);
}

void MainScreen::layOutIntro() {
    game_.applySnapText(*intro_->getChildByName("mc_preloader"));
    px::DisplayObject& title = *intro_->findPath("logo/mc_title");
    game_.applySnapText(title);
    title.x = std::floor((kLogoSide - title.width()) / 2);
    title.y = 190;
    px::DisplayObject& bg = *intro_->getChildByName("BG");
    px::DisplayObject& logo = *intro_->getChildByName("logo");
    px::DisplayObject& loading = *intro_->getChildByName("mc_preloader");
    game_.showBackdrop(bg, kIntroBackdrop, &introBackdrop);
    centerObject(logo);
    centerObject(loading, "x");
    loading.y = logo.y + logo.height() + 20;
}

void MainScreen::forgetUnusedPictures() {
    pictures_->trim();
}

double MainScreen::iq() const {
    return game_.progress().iq();
}

std::string MainScreen::iqText() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", iq());
    return buffer;
}

void MainScreen::open() {
    finishPreparing();
    attachOnTop();
    setAnimating(true);
    if (!created) {
        brain_->stopAnimations();
        created = true;
    }
    game_.applySnapText(brain_->intelligence(), iqText());
    brain_->centreIntelligence();
    animateItems();
    game_.gameBG().visible = true;
    intro_->visible = false;
    // The intro never shows again: its pictures go.
    intro_->releasePictures();
    pictures_->trim();
    game_.forgetBackdrop(kIntroBackdrop);
    game_.runtime().renderer().preparedRasters().clear();
    listenToButtons();
    game_.analytics().screenView("MainScreen");
    game_.basicInfoAtTop();
}

void MainScreen::backKey() {
    // The key asks before the game ends, whatever runs; during the intro it does nothing.
    if (intro_->visible) return;
    game_.sounds().playButtonSound();
    screens().openOver(ScreenId::Exit);
}

void MainScreen::close() {
    // The entrance stops with the screen's other work; the parts wait at rest for the next one.
    Screen::close();
    for (px::DisplayObject* o :
         {static_cast<px::DisplayObject*>(play_), static_cast<px::DisplayObject*>(competition_),
          static_cast<px::DisplayObject*>(brain_), static_cast<px::DisplayObject*>(invite_),
          static_cast<px::DisplayObject*>(hints_), static_cast<px::DisplayObject*>(settings_)}) {
        const Place rest = initial(*o);
        o->x = rest.x;
        o->y = rest.y;
        o->alpha = rest.alpha;
        o->scaleX = o->scaleY = 1;
    }
}

void MainScreen::showHideCompetitionButton() {
    const pugi::xml_document* remote = game_.serverXML();
    bool shown = iq() >= 1 && remote;
    if (shown) {
        pugi::xml_node settings = remote->document_element().child("competition");
        const std::string enable = settings.child("enableCompetition").text().get();
        const std::string banned = settings.child("banned").text().get();
        const std::string id = game_.progress().playerId();
        if (enable == "false")
            shown = false;
        else if (!id.empty() && banned.find(id) != std::string::npos)
            shown = false;
    }
    competition_->visible = shown;
}

void MainScreen::animateItems() {
    std::uniform_int_distribution<int> pick(1, BrainButton::kAnimations);
    brain_->playAnimation(pick(game_.runtime().random()));
    showHideCompetitionButton();

    // Play, competition and the brain drop in from above, one after the other.
    const std::pair<px::DisplayObject*, double> drops[] = {
        {play_, 0.3}, {competition_, 0.4}, {brain_, 0.5}};
    for (auto [obj, delay] : drops) {
        const Place rest = initial(*obj);
        tweens().killTweensOf(*obj);
        obj->x = rest.x;
        obj->y = rest.y - 100;
        obj->alpha = 0;
        obj->scaleX = obj->scaleY = 1;
        tasks().to(*obj, 0.5, {.y = rest.y, .alpha = rest.alpha},
                   {.delay = delay, .ease = px::Ease::EaseOutBack});
    }
    // The round buttons grow from their centres; the menu takes presses once settings is in.
    const std::pair<px::DisplayObject*, double> pops[] = {
        {invite_, 0.9}, {hints_, 1.1}, {settings_, 1.2}};
    for (auto [obj, delay] : pops) {
        const Place rest = initial(*obj);
        tweens().killTweensOf(*obj);
        obj->x = rest.x;
        obj->y = rest.y;
        obj->scaleX = obj->scaleY = 0.01;
        obj->alpha = 0;
        px::TweenOptions options{.delay = delay, .ease = px::Ease::EaseOutBack};
        if (obj == settings_) options.onComplete = [this] { setAnimating(false); };
        tasks().to(*obj, 0.5, {.alpha = rest.alpha, .scaleX = 1, .scaleY = 1}, options);
    }
}

void MainScreen::listenToButtons() {
    listen(*play_, [this] {
        if (pressAllowed()) screens().replace(ScreenId::Levels);
    });
    listen(*competition_, [this] {
        if (pressAllowed()) onCompetition();
    });
    // The hints screen opens over the menu, which stays open beneath it.
    listen(*hints_, [this] {
        if (pressAllowed()) screens().openOver(ScreenId::Shop);
    });
    listen(*settings_, [this] {
        if (pressAllowed()) screens().openOver(ScreenId::Settings);
    });
    listen(*brain_, [this] {
        if (!pressAllowed()) return;
        game_.ggs().showLeaderboards();
        game_.analytics().screenView("GGSScreen");
    });
    listen(*invite_, [this] {
        if (pressAllowed()) inviteFriends();
    });
    // The support buttons act at any time they are shown, without the gate and silently.
    listen(*sendData_, [this] { sendData(); });
    listen(*loadData_, [this] { loadData(); });
}

void MainScreen::onCompetition() {
    if (!game_.testMode() && iq() < 20) {
        game_.notification().animateIn(kIqGateMessage);
        game_.analytics().event("Competition", "Open Restriction");
        return;
    }
    screens().replace(ScreenId::Competition);
    game_.analytics().event("Competition", "Opened");
}

// The sharing service's friend invitation.
void MainScreen::inviteFriends() {
    game_.socialShare().inviteFriends();
}

std::string MainScreen::supportFileName() const {
    return "debug_" + game_.progress().playerId() + ".xml";
}

void MainScreen::sendData() {
    sendData_->visible = loadData_->visible = false;
    const std::string url =
        game_.options().server +
        "/Pondrix/user_debug/data_upload.php?filename=" + px::HttpClient::escape(supportFileName());
    game_.http().postRaw(
        url, game_.progress().serialize(), {{"Content-type", "application/octet-stream"}},
        [this](const px::HttpResponse& reply) {
            const std::string base = px::HttpClient::formValue(reply.body, "base").value_or("");
            const std::string file = px::HttpClient::formValue(reply.body, "filename").value_or("");
            px::logLine("Uploaded to: " + base + "/" + file);
            game_.exit();
        },
        [](const std::string& reason) { px::logLine("support upload failed: " + reason); });
}

void MainScreen::loadData() {
    sendData_->visible = loadData_->visible = false;
    // A random query keeps caches from answering.
    std::uniform_int_distribution<int> noCache(0, 999);
    const std::string url = game_.options().server + "/Pondrix/user_debug/" +
                            px::HttpClient::escape(supportFileName()) + "?" +
                            std::to_string(noCache(game_.runtime().random()));
    game_.http().get(
        url,
        [this](const px::HttpResponse& reply) {
            // Only a whole progress document replaces the player's; anything else changes
            // nothing.
            std::string reason;
            if (!game_.progress().parse(reply.body, reason)) {
                px::logLine("support download is not a progress document (" + reason +
                            "); the progress stays as it was");
                return;
            }
            game_.saveXML();
            exitTasks_.after(1.0, [this] { game_.exit(); });
        },
        [](const std::string& reason) { px::logLine("support download failed: " + reason); });
}

}  // namespace pondrix
