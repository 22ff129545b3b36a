#include "shell/Main.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "competition/CompetitionGameScreen.h"
#include "competition/CompetitionScreen.h"
#include "engine/DeviceInfo.h"
#include "engine/HttpClient.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/MemoryInfo.h"
#include "engine/Shape.h"
#include "engine/SoundPlayer.h"
#include "engine/UrlOpener.h"
#include "menus/CategoryScreen.h"
#include "menus/ExitScreen.h"
#include "menus/LevelsScreen.h"
#include "menus/MainScreen.h"
#include "menus/RateScreen.h"
#include "menus/SettingsScreen.h"
#include "menus/ShopScreen.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/GameScreen.h"
#include "services/AdBuddizAds.h"
#include "services/AdmobAds.h"
#include "services/AppodealSDK.h"
#include "services/LocalNotifications.h"
#include "services/SocialShare.h"
#include "shell/BasicInfo.h"
#include "shell/DailyReward.h"
#include "shell/DesignSize.h"
#include "shell/GGS.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/JsonLineAnalyticsBackend.h"
#include "shell/Notification.h"
#include "shell/ProgressStore.h"
#include "shell/StoredNumber.h"
#include "shell/TextSnapshot.h"
#include "shell/ThemeNames.h"
#include "shell/UnsupportedGameServices.h"

namespace pondrix {

namespace {
constexpr int kLoadAttempts = 5;

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}
}  // namespace

Main::Main(px::Runtime& runtime, GameOptions options)
    : runtime_(runtime),
      options_(std::move(options)),
      store_(std::make_unique<px::KeyValueStore>(runtime_.options().dataDir, "PondrixVBK")),
      saveSlot_(std::make_unique<SaveSlot>(runtime_.loop())),
      progressStore_(std::make_unique<ProgressStore>(runtime_.loop(), *store_, runtime_.documents(),
                                                     *saveSlot_)),
      testMode(options_.testMode),
      soData(progressStore_->document()) {
    progressStore_->seedRandom(runtime_.options().seed);
    name = "shell";
    for (std::string_view n : ThemeNames::all()) categories_.emplace_back(n);

    soundPlayer_ = std::make_unique<px::SoundPlayer>(runtime_.options().assetsDir, loop());
    http_ = std::make_unique<px::HttpClient>(loop());
    urls_ = std::make_unique<px::UrlOpener>(!runtime_.headless());
    serverRecord_ = std::make_unique<ServerRecord>(*this);
    dailyReward_ = std::make_unique<DailyReward>(*this);
    sounds_ = std::make_unique<GameSounds>(*soundPlayer_, soData);
    snapshot_ = std::make_unique<TextSnapshot>(runtime_.renderer());

    // The common background, hidden until the main menu fits and shows it.
    auto& bg = make<px::Shape>();
    bg.name = "gameBG";
    bg.fillRect({0, 0, kDesignWidth, kDesignHeight}, px::Color::hex(0x2B4C8C),
                px::Color::hex(0x16264A));
    bg.visible = false;
    gameBG_ = &bg;

    px::Stage& stage = runtime_.stage();
    stage.addChild(*this);
    listenToStage(stage.onResize(), [this] { resize(); });
    listenToStage(stage.onBackKey(), [this] { backKey(); });
    resize();

    // Screens are made one every 100 ms behind the intro panel, so their set-up is never seen.
    for (int i = 0; i < 11; ++i) later(600 + 100.0 * i, [this, i] { createScreen(i); });
    later(1700, [this] { init(); });
}

Main::~Main() {
    // Closing the window writes a save still waiting, so the last changes are never lost.
    if (state_ != ShellState::Stopped) progressStore_->flush();
    for (auto& [signal, id] : stageListeners_) signal->disconnect(id);
    // Screens go before the services and documents they point at.
    mainScreen.reset();
    gameScreen.reset();
    categoryScreen.reset();
    levelsScreen.reset();
    competitionScreen.reset();
    competitionGameScreen.reset();
    shopScreen.reset();
    settingsScreen.reset();
    rateScreen.reset();
    exitScreen.reset();
    mc_notification.reset();
    basicInfo_.reset();
}

void Main::later(double delayMs, std::function<void()> fn) {
    // The loop outlives the shell: a call that comes due after the shell is gone does nothing.
    loop().callLater(delayMs, [alive = lifetime(), fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

void Main::listenToStage(px::Signal<>& signal, std::function<void()> fn) {
    stageListeners_.emplace_back(&signal, signal.connect(std::move(fn)));
}

void Main::resize() {
    px::Stage& stage = runtime_.stage();
    __stageWidth = stage.stageWidth();
    __stageHeight = stage.stageHeight();
    if (__stageWidth <= 0 || __stageHeight <= 0) return;  // a failed rescale is ignored
    double ratio = double(__stageWidth) / __stageHeight;
    scale_ = ratio < kDesignWidth / kDesignHeight ? __stageWidth / kDesignWidth
                                                  : __stageHeight / kDesignHeight;
    scaleX = scaleY = scale_;
}

int Main::visibleWidth() const {
    return static_cast<int>(std::ceil(__stageWidth / scale_ - 1e-9));
}
int Main::visibleHeight() const {
    return static_cast<int>(std::ceil(__stageHeight / scale_ - 1e-9));
}

void Main::createScreen(int index) {
    // Each new screen goes beneath everything already attached; the main menu comes first.
    auto attachBeneath = [this](Screen& s, const char* field) {
        s.name = field;
        addChildAt(s, 0);
    };
    switch (index) {
        case 0:
            serverRecord_->lookUpSisterApp();
            mainScreen = std::make_unique<MainScreen>(*this);
            mainScreen->name = "mainScreen";
            addChild(*mainScreen);
            break;
        case 1:
            gameScreen = std::make_unique<GameScreen>(*this);
            attachBeneath(*gameScreen, "gameScreen");
            break;
        case 2:
            categoryScreen = std::make_unique<CategoryScreen>(*this);
            attachBeneath(*categoryScreen, "categoryScreen");
            break;
        case 3:
            levelsScreen = std::make_unique<LevelsScreen>(*this);
            attachBeneath(*levelsScreen, "levelsScreen");
            break;
        case 4:
            competitionScreen = std::make_unique<CompetitionScreen>(*this);
            attachBeneath(*competitionScreen, "competitionScreen");
            break;
        case 5:
            competitionGameScreen = std::make_unique<CompetitionGameScreen>(*this);
            attachBeneath(*competitionGameScreen, "competitionGameScreen");
            break;
        case 6:
            shopScreen = std::make_unique<ShopScreen>(*this);
            attachBeneath(*shopScreen, "shopScreen");
            break;
        case 7:
            settingsScreen = std::make_unique<SettingsScreen>(*this);
            attachBeneath(*settingsScreen, "settingsScreen");
            break;
        case 8:
            rateScreen = std::make_unique<RateScreen>(*this);
            attachBeneath(*rateScreen, "rateScreen");
            break;
        case 9:
            exitScreen = std::make_unique<ExitScreen>(*this);
            attachBeneath(*exitScreen, "exitScreen");
            break;
        case 10:
            mc_notification = std::make_unique<Notification>(*this);
            attachBeneath(*mc_notification, "mc_notification");
            break;
        default:
            break;
    }
}

void Main::init() {
    state_ = ShellState::Loading;
    std::vector<Screen*> others{gameScreen.get(),
                                categoryScreen.get(),
                                levelsScreen.get(),
                                competitionScreen.get(),
                                competitionGameScreen.get(),
                                shopScreen.get(),
                                settingsScreen.get(),
                                rateScreen.get(),
                                exitScreen.get(),
                                mc_notification.get()};
    for (Screen* s : others)
        if (s) s->removeFromParent();
    loadWordsXML();
    gameTimer_ = std::make_unique<px::Timer>(loop(), 1000);
    gameTimer_->onTick = [this] { gameTimerTick(); };
    gameTimer_->start();
}

void Main::loadWordsXML() {
    // Reading is done on the next frame, as a file load completes on the platform.
    later(0, [this] {
        const std::string path = runtime_.options().assetsDir + "/wordsCompleteInversed.xml";
        std::string reason;
        auto text = readFile(path);
        if (text && defaultWordsXML.parse(*text, reason)) {
            wordsAttempts_ = 0;
            wordsLoaded();
            return;
        }
        if (!text) reason = "cannot read " + path;
        ++wordsAttempts_;
        px::logLine("level data: attempt " + std::to_string(wordsAttempts_) + " failed: " + reason);
        if (wordsAttempts_ < kLoadAttempts)
            loadWordsXML();
        else
            px::logLine("level data: giving up; start-up stops here");
    });
}

void Main::wordsLoaded() {
    // Shipped content is checked by the same validator the tests run. A fault is only logged:
    // the puzzle copes with a broken quest by itself, and the rest of the game goes on.
    auto problems = ContentValidator().validateLevels(defaultWordsXML.document());
    for (std::size_t i = 0; i < problems.size() && i < 20; ++i)
        px::logLine("level data: " + problems[i].message);
    if (problems.size() > 20)
        px::logLine("level data: " + std::to_string(problems.size() - 20) + " more problems");
    if (testMode) {
        basicInfo_ = std::make_unique<BasicInfo>(*this);
    }
    ProgressSources sources;
    sources.readDefault = [path = runtime_.options().assetsDir + "/progress.xml"] {
        return readFile(path);
    };
    sources.deviceNames = [] {
        px::DeviceInfo device;
        return DeviceNames{device.maker(), device.model()};
    };
    progressStore_->load(defaultWordsXML.levelCount(), std::move(sources),
                         [this] { progressReady(); });
}

void Main::progressReady() {
    defaultWordsXML.scrambleWords(LevelData::permutationFor(soData.playerId(), testMode));
    px::Stage& stage = runtime_.stage();
    listenToStage(stage.onActivate(), [this] { activated(); });
    listenToStage(stage.onDeactivate(), [this] { deactivated(); });
    backKeyHandled_ = true;
    admobAds = std::make_unique<AdmobAds>(*this);
    socialShare = std::make_unique<SocialShare>(*this);
    adBuddizAds = std::make_unique<AdBuddizAds>(*this);
    appodealAds = std::make_unique<AppodealSDK>(*this);
    ggs = std::make_unique<GGS>(*this, std::make_unique<UnsupportedGameServices>(),
                                options_.gameServices);
    analytics = std::make_unique<GoogleAnalytics>(
        std::make_unique<JsonLineAnalyticsBackend>(runtime_.options().dataDir + "/analytics.log",
                                                   [this] { return loop().wallClockMs(); }),
        options_.analyticsTrackingId, testMode);
    localNotifications = std::make_unique<LocalNotifications>(*this);
    analytics->trackEvent("GameOpen", soData.playerId());
    recordOnServer();
    state_ = ShellState::Ready;
    later(1000, [this] { initApp(); });
}

void Main::initApp() {
    levelsScreen->createXML();
    levelsScreen->init();
    later(1300, [] { /* remote settings are fetched here once they exist */ });
    later(4000, [this] {
        mainScreen->open();
        state_ = ShellState::Running;
        running_.emit();
    });
    later(4200, [this] { basicInfoAtTop(); });
}

void Main::backKey() {
    if (!backKeyHandled_) {
        // Until the progress is ready the key keeps its usual meaning: leaving the game.
        exit();
        return;
    }
    if (numChildren() == 0) return;
    DisplayObject* top = childAt(numChildren() - 1);
    if (top == mc_notification.get()) return;
    if (top == mainScreen.get()) {
        if (state_ != ShellState::Running) return;  // the intro is still showing
        playButtonSound();
        openExitScreen();
        return;
    }
    if (auto* screen = dynamic_cast<Screen*>(top)) screen->backKey();
}

void Main::recordOnServer(std::optional<RecordFields> record) {
    serverRecord_->send(std::move(record));
}

bool Main::giveDailyReward(std::int64_t serverDateMs) {
    return dailyReward_->giveDailyReward(serverDateMs);
}

void Main::openExitScreen() {
    exitScreen->open();
}

void Main::activated() {
    if (gameTimer_) gameTimer_->start();
    typeDeactivate.clear();
}

void Main::deactivated() {
    if (gameTimer_) gameTimer_->stop();
    // In the background the game may be killed at any moment without another word.
    progressStore_->flush();
}

long Main::gameTimerSeconds() const {
    auto v = store_->get("gameTimer");
    if (!v) return 0;
    return StoredNumber::count(*v, "key-value store: gameTimer");
}

void Main::gameTimerTick() {
    store_->set("gameTimer",
                StoredNumber::countText(StoredNumber::addCounts(gameTimerSeconds(), 1)));
    forceGC();
}

void Main::functionWithDelay(std::function<void()> fn, double delayMs) {
    later(delayMs, std::move(fn));
}

void Main::saveFunctionWithDelay(std::function<void()> fn, double delayMs) {
    saveSlot_->schedule(std::move(fn), delayMs);
}

void Main::applySnapText(px::DisplayObject& container, std::optional<std::string> text) {
    snapshot_->apply(container, std::move(text), scale_);
}

void Main::playButtonSound() {
    sounds_->playButtonSound();
}
void Main::playLetterSound(int n) {
    sounds_->playLetterSound(n);
}
void Main::playWordFoundSound() {
    sounds_->playWordFoundSound();
}
void Main::playLevelCompleteSound() {
    sounds_->playLevelCompleteSound();
}

void Main::forceGC() {
    double mb =
        std::round(static_cast<double>(px::MemoryInfo::heapBytesInUse()) / 1024.0 / 1024.0 * 1000) /
        1000;
    if (mb > 20) px::MemoryInfo::reclaim();
}

void Main::exit() {
    state_ = ShellState::Stopped;
    progressStore_->flush();
    runtime_.documents().flush();
    if (onExit) onExit();
}

void Main::basicInfoAtTop() {
    if (basicInfo_) basicInfo_->raise();
}

void Main::saveXML() {
    progressStore_->saveXML();
}

}  // namespace pondrix
