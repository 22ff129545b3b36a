/*
 * Builds the objects the whole game shares and passes requests on to them, so screens reach
 * saving, rewards, services and layout through one place. Construction wires the services' signals
 * to rewards, analytics and the server record. measureStage sets the scale from which the visible
 * size and the backdrops derive, so it has to be current when these are asked for. exit flushes
 * the saved state, and the destructor takes the screens down ahead of the services.
 */
#include "shell/GameContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Clipboard.h"
#include "engine/HttpClient.h"
#include "engine/KeyValueStore.h"
#include "engine/MemoryInfo.h"
#include "engine/PictureCache.h"
#include "engine/Shape.h"
#include "engine/SoundPlayer.h"
#include "engine/UrlOpener.h"
#include "services/AdBuddizAds.h"
#include "services/AdmobAds.h"
#include "services/AppodealSDK.h"
#include "services/DesktopNotificationBackend.h"
#include "services/DesktopShareBackend.h"
#include "services/LocalNotifications.h"
#include "services/PicturesFolder.h"
#include "services/SocialShare.h"
#include "shell/BasicInfo.h"
#include "shell/DailyReward.h"
#include "shell/DesignSize.h"
#include "shell/DesktopGameServices.h"
#include "shell/DisplayName.h"
#include "shell/GGS.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/JsonLineAnalyticsBackend.h"
#include "shell/Notification.h"
#include "shell/ProgressStore.h"
#include "shell/RemoteSettings.h"
#include "shell/SaveSlot.h"
#include "shell/ScreenStack.h"
#include "shell/StoredNumber.h"
#include "shell/TextSnapshot.h"
#include "shell/ThemeNames.h"

namespace pondrix {

// Members are initialized in declaration order, so the header must declare runtime_, store_ and
// saveSlot_ ahead of the members built from them; progressStore_ dereferences both pointers.
GameContext::GameContext(px::Runtime& runtime, GameOptions options, px::DisplayObject& layer)
    : runtime_(runtime),
      options_(std::move(options)),
      store_(std::make_unique<px::KeyValueStore>(runtime_.options().dataDir, "PondrixVBK")),
      saveSlot_(std::make_unique<SaveSlot>(runtime_.loop())),
      progressStore_(std::make_unique<ProgressStore>(runtime_.loop(), *store_, runtime_.documents(),
                                                     *saveSlot_)),
      // No sound plays before the main menu opens: the device is opened once the window has
      // shown its first frames, not before.
      soundPlayer_(std::make_unique<px::SoundPlayer>(runtime_.options().assetsDir, loop(),
                                                     px::SoundPlayer::Opening::Later)),
      http_(std::make_unique<px::HttpClient>(loop())),
      urls_(std::make_unique<px::UrlOpener>(!runtime_.headless())),
      clipboard_(std::make_unique<px::Clipboard>(!runtime_.headless())) {
    progressStore_->seedRandom(runtime_.options().seed);
    for (std::string_view n : ThemeNames::all()) categories_.emplace_back(n);

    sounds_ = std::make_unique<GameSounds>(*soundPlayer_, progress());
    snapshot_ = std::make_unique<TextSnapshot>(runtime_.renderer());
    // Made before the services, whose events are sent through it. The player id is passed as a
    // function, so it is read from the progress document when asked for.
    analytics_ = std::make_unique<GoogleAnalytics>(
        std::make_unique<JsonLineAnalyticsBackend>(runtime_.options().dataDir + "/analytics.log",
                                                   [this] { return loop().wallClockMs(); }),
        options_.analyticsTrackingId, testMode(), [this] { return progress().playerId(); });
    // Callbacks set up here use rewards_ and serverRecord_, which are made further down, so no
    // service may raise those events before they exist.
    makeServices();
    std::unique_ptr<GameServicesBackend> services;
    if (options_.gameServicesBackend) services = options_.gameServicesBackend();
    GameServicesIds ids = options_.gameServices;
    if (!services) {
        // The desktop numbers its achievements itself where no console gave ids.
        for (std::size_t i = 0; i < ids.achievements.size(); ++i)
            if (ids.achievements[i].empty()) ids.achievements[i] = std::to_string(i + 1);
        if (ids.leaderboard.empty()) ids.leaderboard = "iq";
        // The backend gets a copy of the completed ids and GGS takes the same list below. They
        // must agree, because the backend finds an achievement's number by its place in its own
        // list: an empty third slot becomes the id 3 and is posted as 3.
        services = std::make_unique<DesktopGameServices>(
            *http_, *store_, *urls_,
            DesktopGameServicesSetup{
                .server = options_.server,
                .ids = ids,
                .playerId = [this] { return progress().playerId(); },
                .offeredName = [] { return DisplayName::offeredForThisUser(); }});
    }
    ggs_ = std::make_unique<GGS>(*this, std::move(services), std::move(ids));
    serverRecord_ = std::make_unique<ServerRecord>(*this);
    dailyReward_ = std::make_unique<DailyReward>(*this);
    rewards_ = std::make_unique<HintRewards>(*this);

    // The common background, hidden until the main menu fits and shows it.
    auto& bg = layer.make<px::Shape>();
    bg.name = "gameBG";
    bg.fillRect({0, 0, kDesignWidth, kDesignHeight}, px::Color::hex(0x2B4C8C),
                px::Color::hex(0x16264A));
    bg.visible = false;
    gameBG_ = &bg;

    screens_ = std::make_unique<ScreenStack>(layer);
    // A backdrop no open screen shows (the menus' while a quest is played) holds no memory; the
    // screen that shows it again makes it again, the same.
    screens_->onChanged().connect([this] {
        // The cache is made with the first backdrop, so it may still be missing when the screens
        // change.
        if (backdrops_) backdrops_->releaseOffStage();
    });
    notification_ = std::make_unique<Notification>(*this);
    notification_->name = "mc_notification";
}

GameContext::~GameContext() {
    // Screens go before the services and documents they point at.
    basicInfo_.reset();
    notification_.reset();
    screens_.reset();
}

// Takes the backends the options supply and fills in desktop ones for sharing and notifications
// only; the three ad backends are passed on as they came.
void GameContext::makeServices() {
    ServiceBackends backends;
    if (options_.serviceBackends) backends = options_.serviceBackends();
    const ServiceSettings& settings = options_.services;
    const bool headless = runtime_.headless();
    if (!backends.share) {
        const std::string pictures =
            settings.picturesDir.empty() ? PicturesFolder::find() : settings.picturesDir;
        backends.share = std::make_unique<DesktopShareBackend>(
            loop(), runtime_.renderer(), *urls_, *clipboard_, pictures, settings.shareLink);
    }
    if (!backends.notifications) {
        backends.notifications = std::make_unique<DesktopNotificationBackend>(
            loop(), *urls_,
            DesktopNotificationBackend::Options{
                .scheduleFile = runtime_.options().dataDir + "/notifications.txt",
                .headless = headless,
                .openedFrom = options_.fromNotification});
    }
    auto playerId = [this] { return progress().playerId(); };
    auto sendEvent = [this](const ServiceEvent& e) {
        analytics_->trackEvent(e.category, e.action, e.label);
    };

    // In the order the platform expects them: AdMob, sharing, AdBuddiz, Appodeal, then the
    // notifications.
    admobAds_ =
        std::make_unique<AdmobAds>(std::move(backends.admob), settings, testMode(), tweens());
    socialShare_ = std::make_unique<SocialShare>(std::move(backends.share), settings, playerId);
    socialShare_->onEvent().connect(sendEvent);
    socialShare_->onShareDialogEnded().connect([this] { forceGC(); });
    adBuddizAds_ =
        std::make_unique<AdBuddizAds>(std::move(backends.adbuddiz), settings, testMode(), tweens());
    appodealAds_ =
        std::make_unique<AppodealSDK>(std::move(backends.appodeal), settings, testMode());
    const std::initializer_list<RewardedVideoAdapter*> videos = {
        admobAds_.get(), adBuddizAds_.get(), appodealAds_.get()};
    for (RewardedVideoAdapter* ads : videos)
        ads->onRewardedVideoComplete().connect([this] {
            // All three ad services end here, whichever showed the video. rewards_ hears of it
            // before the signal's listeners do.
            rewards_->rewardedVideoComplete();
            rewardedVideoComplete_.emit();
        });
    localNotifications_ = std::make_unique<LocalNotifications>(
        std::move(backends.notifications), tweens(),
        [this] { return progress().switchOn(ProgressDocument::Switch::Notifications); }, playerId);
    localNotifications_->onEvent().connect(sendEvent);
    // The daily-hint check on the local clock alone.
    localNotifications_->onRewardFromNotification().connect(
        [this] { rewards_->rewardFromNotification(); });
    localNotifications_->onRecord().connect(
        [this](const std::string& action) { recordOnServer(RecordFields{.action = action}); });
    remoteSettings_ = std::make_unique<RemoteSettings>(*this);
}

ProgressDocument& GameContext::progress() {
    return progressStore_->document();
}

void GameContext::setServerXML(std::unique_ptr<pugi::xml_document> settings) {
    // Replacing the document frees the old one, and pugixml nodes taken from it become invalid, so
    // they must not be kept across this call.
    serverXML_ = std::move(settings);
}

void GameContext::measureStage() {
    px::Stage& stage = runtime_.stage();
    stageWidth_ = stage.stageWidth();
    stageHeight_ = stage.stageHeight();
    if (stageWidth_ <= 0 || stageHeight_ <= 0) return;  // a failed rescale is ignored
    const double ratio = double(stageWidth_) / stageHeight_;
    // The smaller of the two scales is taken, so the whole design area fits. A 960 x 1920 stage
    // has ratio 0.5, below 480 / 768 = 0.625, so the width decides: the scale is 2 and 480 x 960
    // units are visible.
    scale_ = ratio < kDesignWidth / kDesignHeight ? stageWidth_ / kDesignWidth
                                                  : stageHeight_ / kDesignHeight;
}

// Describes a backdrop without drawing it. It also makes sure backdrops_ exists for the present
// scale, which showBackdrop and prepareBackdrop rely on when they use the cache right after.
GameContext::Backdrop GameContext::backdrop(const std::string& design,
                                            const std::function<void(px::Shape&)>& draw) {
    // A new stage scale makes new pictures; screens keep showing the old ones until they lay out.
    if (!backdrops_ || backdropsDensity_ != scale_) {
        backdrops_ = std::make_unique<px::PictureCache>(runtime_.renderer(), scale_);
        backdropsDensity_ = scale_;
    }
    const double w = visibleWidth(), h = visibleHeight();
    // The larger ratio makes the design cover the visible area and overflow on the other axis.
    // With 480 x 960 visible, fill is max(1, 1.25) = 1.25 and the area is 600 x 960.
    const double fill = std::max(w / kDesignWidth, h / kDesignHeight);
    const px::Rect area{0, 0, std::ceil(kDesignWidth * fill), std::ceil(kDesignHeight * fill)};
    // The size is part of the key, so the same design at another size counts as another picture.
    // fill and draw are captured by copy, so the drawing can happen after this call returns.
    return {design + " " + std::to_string(area.w) + "x" + std::to_string(area.h), area,
            [fill, draw](px::Shape& s) {
                s.scaleX = s.scaleY = fill;
                draw(s);
            }};
}

void GameContext::showBackdrop(px::DisplayObject& holder, const std::string& design,
                               const std::function<void(px::Shape&)>& draw) {
    const Backdrop made = backdrop(design, draw);
    while (holder.numChildren() > 0) holder.destroyOwned(*holder.childAt(0));
    backdrops_->add(holder, made.key, made.area, made.draw, {.opaque = true, .uniformRows = true});
    // Centres the picture, which may be larger than the visible area: 600 units in a visible 480
    // give -60. Flooring keeps the holder on whole units.
    holder.x = std::floor((visibleWidth() - holder.width()) / 2);
    holder.y = std::floor((visibleHeight() - holder.height()) / 2);
}

bool GameContext::prepareBackdrop(const std::string& design,
                                  const std::function<void(px::Shape&)>& draw) {
    // Described by the same function as in showBackdrop, so at an unchanged scale and visible size
    // both use the same key and area.
    const Backdrop made = backdrop(design, draw);
    return backdrops_->prepare(made.key, made.area, made.draw,
                               {.opaque = true, .uniformRows = true});
}

void GameContext::forgetBackdrop(const std::string& design) {
    if (backdrops_) backdrops_->forget(backdrop(design, {}).key);
}

int GameContext::visibleWidth() const {
    // A partly visible unit counts as whole: 1920 pixels at scale 2.25 are 853.3 units and give
    // 854. The tiny subtraction keeps a quotient that rounding left just above a whole number from
    // gaining an extra unit.
    return static_cast<int>(std::ceil(stageWidth_ / scale_ - 1e-9));
}
int GameContext::visibleHeight() const {
    return static_cast<int>(std::ceil(stageHeight_ / scale_ - 1e-9));
}

void GameContext::applySnapText(px::DisplayObject& container, std::optional<std::string> text,
                                SnapDensity density) {
    snapshot_->apply(container, std::move(text), scale_, density);
}

void GameContext::showBasicInfo() {
    if (!basicInfo_) basicInfo_ = std::make_unique<BasicInfo>(*this);
}

void GameContext::basicInfoAtTop() {
    if (basicInfo_) basicInfo_->raise();
}

void GameContext::saveXML() {
    progressStore_->saveXML();
}

void GameContext::recordOnServer(std::optional<RecordFields> record) {
    serverRecord_->send(std::move(record));
}

bool GameContext::giveDailyReward(std::int64_t serverDateMs) {
    // rewards_ hears only of a hint really given; a clock too far off or a day already served ends
    // here.
    if (!dailyReward_->giveDailyReward(serverDateMs)) return false;
    rewards_->dailyHintGiven();
    return true;
}

long GameContext::gameTimerSeconds() const {
    auto v = store_->get("gameTimer");
    // With no stored value the timer reads 0.
    if (!v) return 0;
    return StoredNumber::count(*v, "key-value store: gameTimer");
}

void GameContext::forceGC() {
    // Heap use in units of 1024 x 1024 bytes, rounded to three decimals before the comparison:
    // 20.0004 becomes 20 and is left alone, 20.0006 becomes 20.001 and triggers the reclaim.
    double mb =
        std::round(static_cast<double>(px::MemoryInfo::heapBytesInUse()) / 1024.0 / 1024.0 * 1000) /
        1000;
    if (mb > 20) px::MemoryInfo::reclaim();
}

void GameContext::exit() {
    stopped_ = true;
    // The progress store is built on the runtime's documents, so it flushes first and whatever it
    // hands them is covered by the second flush. onExit comes last, after both.
    progressStore_->flush();
    runtime_.documents().flush();
    if (onExit) onExit();
}

}  // namespace pondrix
