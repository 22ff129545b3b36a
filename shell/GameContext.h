#pragma once
// Everything a screen may use, built completely when the game starts: the runtime, the
// player's progress and its store, the level data, sounds, text snapshots, analytics (which
// labels every hit with the player id), the server records, the game services, the service
// adapters, the toast and the screen stack. A service missing on this device is an object
// that does nothing, never a null.

#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "services/NotificationBackend.h"
#include "services/RewardedVideoBackend.h"
#include "services/ServiceSettings.h"
#include "services/ShareBackend.h"
#include "shell/GameServicesBackend.h"
#include "shell/HintRewards.h"
#include "shell/LevelData.h"
#include "shell/ProgressDocument.h"
#include "shell/ScreenId.h"
#include "shell/ServerRecord.h"
#include "shell/TextSnapshot.h"
#include "shell/Version.h"

namespace px {
class Clipboard;
class PictureCache;
class Shape;
class HttpClient;
class KeyValueStore;
class SoundPlayer;
class UrlOpener;
}  // namespace px

namespace pondrix {

class AdBuddizAds;
class AdmobAds;
class AppodealSDK;
class BasicInfo;
class DailyReward;
class GameSounds;
class GGS;
class GoogleAnalytics;
class LocalNotifications;
class Notification;
class ProgressStore;
class RemoteSettings;
class SaveSlot;
class ScreenStack;
class SocialShare;
class TextSnapshot;

/// The outside services' backends; each one left null is the desktop's.
struct ServiceBackends {
    std::unique_ptr<ShareBackend> share;                 ///< sharing
    std::unique_ptr<NotificationBackend> notifications;  ///< local notifications
    std::unique_ptr<RewardedVideoBackend> admob;         ///< AdMob's rewarded video
    std::unique_ptr<RewardedVideoBackend> adbuddiz;      ///< AdBuddiz's rewarded video
    std::unique_ptr<RewardedVideoBackend> appodeal;      ///< Appodeal's rewarded video
};

/// The outside configuration of one run of the game.
struct GameOptions {
    bool testMode = false;  ///< the test build
    std::string server;  ///< scheme and host of the game's server; empty: no records leave the game
    std::string settingsUrl;          ///< the remote settings document
    std::string analyticsTrackingId;  ///< the analytics service's id for the game
    GameServicesIds gameServices;     ///< the leaderboard and achievement ids
    ServiceSettings services;         ///< the sharing and advertising addresses and ids
    /// The notification the game was opened from (a launcher's or a test's word).
    std::optional<std::string> fromNotification;
    /// Makes the outside services' backends; none, or a null one: the desktop's.
    std::function<ServiceBackends()> serviceBackends;
    /// Makes the platform's game services; none: the desktop's, which are missing.
    std::function<std::unique_ptr<GameServicesBackend>()> gameServicesBackend;
};

/// The game's shared pieces. Made by the shell on the runtime, which outlives it; the shell's
/// display (the layer screens attach to) outlives it too.
class GameContext {
public:
    /// The game's version, sent with server records.
    static constexpr const char* kVersion = kVersionText;

    /// Builds every piece; screens open on layer.
    GameContext(px::Runtime& runtime, GameOptions options, px::DisplayObject& layer);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // Platform.
    px::Runtime& runtime() { return runtime_; }
    px::EventLoop& loop() { return runtime_.loop(); }
    px::Tweener& tweens() { return runtime_.tweens(); }
    px::FontLibrary& fonts() { return runtime_.fonts(); }
    px::ArtLibrary& art() { return runtime_.art(); }
    px::HttpClient& http() { return *http_; }
    px::KeyValueStore& store() { return *store_; }
    px::UrlOpener& urls() { return *urls_; }
    px::SoundPlayer& soundPlayer() { return *soundPlayer_; }
    /// The options the game started with.
    const GameOptions& options() const { return options_; }
    /// The test build.
    bool testMode() const { return options_.testMode; }

    // Stage scaling.
    /// Measures the stage and sets the one scale of both axes (a stage without size is ignored).
    void measureStage();
    /// Device pixels per design unit.
    double scale() const { return scale_; }
    /// The stage in device pixels, as last measured.
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    /// The visible area in design units.
    int visibleWidth() const;
    int visibleHeight() const;

    // Documents.
    /// The player's progress document (kept by the progress store).
    ProgressDocument& progress();
    /// The throttled store of the progress document.
    ProgressStore& progressStore() { return *progressStore_; }
    /// The level data document, rearranged for the player.
    LevelData& levelData() { return levelData_; }
    /// The remote settings, or null until they have loaded.
    const pugi::xml_document* serverXML() const { return serverXML_.get(); }
    /// Takes the remote settings once they have loaded.
    void setServerXML(std::unique_ptr<pugi::xml_document> settings);
    /// The 75 theme names; a theme's icon is frame index + 1.
    const std::vector<std::string>& categoriesArray() const { return categories_; }
    /// The quest the player has chosen, read by the quest and puzzle screens when they open.
    QuestChoice& choice() { return choice_; }
    /// The outward action the player left the game for ("facebook_page", "share", "rate").
    std::string& typeDeactivate() { return typeDeactivate_; }

    // Display.
    /// The screens, by id.
    ScreenStack& screens() { return *screens_; }
    /// The toast `mc_notification`.
    Notification& notification() { return *notification_; }
    /// The backdrop behind every screen.
    px::DisplayObject& gameBG() { return *gameBG_; }
    /// Shows in holder (in place of what it held) a full-screen backdrop: draw paints the
    /// design area, which is scaled to fill the visible area and centred on it. The picture is
    /// made once per design at the device's pixels and shared by every screen that shows it, so
    /// it is copied pixel for pixel and what moves above it redraws only where it moved. A
    /// backdrop whose every row is one colour (a plain gradient) keeps only a narrow strip.
    void showBackdrop(px::DisplayObject& holder, const std::string& design,
                      const std::function<void(px::Shape&)>& draw);
    /// Does the next step of making the picture showBackdrop would show for design (its
    /// drawing, then the picture), so that the frame which first shows it need not; false once
    /// the picture is made.
    bool prepareBackdrop(const std::string& design, const std::function<void(px::Shape&)>& draw);
    /// Lets go of the picture of a design's backdrop that will not show again (one made ahead
    /// for the intro); it is made again, the same, if it is shown after all.
    void forgetBackdrop(const std::string& design);
    /// Shows container's "txt" field (with text, when given) as a picture of itself.
    void applySnapText(px::DisplayObject& container, std::optional<std::string> text = std::nullopt,
                       SnapDensity density = SnapDensity::AtLeastDouble);
    /// The four sounds, silent while the player has turned sounds off.
    GameSounds& sounds() { return *sounds_; }
    /// Makes the test build's frame-rate and memory overlay.
    void showBasicInfo();
    /// Raises the test overlay above everything; nothing outside a test build.
    void basicInfoAtTop();

    // Reporting and services.
    /// Analytics; every hit is labelled with the player id.
    GoogleAnalytics& analytics() { return *analytics_; }
    /// The server records.
    ServerRecord& serverRecord() { return *serverRecord_; }
    /// The game services.
    GGS& ggs() { return *ggs_; }
    AdmobAds& admobAds() { return *admobAds_; }
    SocialShare& socialShare() { return *socialShare_; }
    AdBuddizAds& adBuddizAds() { return *adBuddizAds_; }
    AppodealSDK& appodealAds() { return *appodealAds_; }
    LocalNotifications& localNotifications() { return *localNotifications_; }
    /// The remote settings and the rewarded-video dispatch.
    RemoteSettings& remoteSettings() { return *remoteSettings_; }
    /// The desktop's clipboard.
    px::Clipboard& clipboard() { return *clipboard_; }
    /// A rewarded video was watched to its end (the video hint is due).
    px::Signal<>& onRewardedVideoComplete() { return rewardedVideoComplete_; }

    // Shared operations.
    /// Saves the progress document, throttled to one write every three seconds.
    void saveXML();
    /// Posts a server record in the background; none is the opening record (start-up only).
    void recordOnServer(std::optional<RecordFields> record = std::nullopt);
    /// The reward hints and the outward actions (share, Facebook page, rating, support mail).
    HintRewards& rewards() { return *rewards_; }
    /// The daily-hint check against the server's date (ms since the epoch); true when the
    /// hint was given.
    bool giveDailyReward(std::int64_t serverDateMs);
    /// The key-value store's game timer in seconds (0 when it is missing or not a number).
    long gameTimerSeconds() const;
    /// Asks the runtime to reclaim memory when more than 20 MB are in use.
    void forceGC();
    /// Ends the program at once: writes what waits, then calls onExit.
    void exit();
    /// Whether exit has run.
    bool stopped() const { return stopped_; }
    /// Called by exit(); the driver ends the loop.
    std::function<void()> onExit;

private:
    /// Builds the outside services' adapters over their backends and hears their news.
    void makeServices();

    px::Runtime& runtime_;
    GameOptions options_;
    std::unique_ptr<px::KeyValueStore> store_;
    std::unique_ptr<SaveSlot> saveSlot_;
    std::unique_ptr<ProgressStore> progressStore_;
    std::unique_ptr<px::SoundPlayer> soundPlayer_;
    std::unique_ptr<px::HttpClient> http_;
    std::unique_ptr<px::UrlOpener> urls_;
    std::unique_ptr<px::Clipboard> clipboard_;
    LevelData levelData_;
    std::unique_ptr<pugi::xml_document> serverXML_;
    std::vector<std::string> categories_;
    QuestChoice choice_;
    std::string typeDeactivate_;
    double scale_ = 1;
    int stageWidth_ = 0, stageHeight_ = 0;
    bool stopped_ = false;

    std::unique_ptr<GameSounds> sounds_;
    std::unique_ptr<TextSnapshot> snapshot_;
    std::unique_ptr<GoogleAnalytics> analytics_;
    std::unique_ptr<AdmobAds> admobAds_;
    std::unique_ptr<SocialShare> socialShare_;
    std::unique_ptr<AdBuddizAds> adBuddizAds_;
    std::unique_ptr<AppodealSDK> appodealAds_;
    std::unique_ptr<LocalNotifications> localNotifications_;
    std::unique_ptr<RemoteSettings> remoteSettings_;
    px::Signal<> rewardedVideoComplete_;
    std::unique_ptr<GGS> ggs_;
    std::unique_ptr<ServerRecord> serverRecord_;  // destroyed before http_, which it cancels on
    std::unique_ptr<DailyReward> dailyReward_;
    std::unique_ptr<HintRewards> rewards_;
    px::DisplayObject* gameBG_ = nullptr;
    /// A backdrop's picture as showBackdrop keeps it: its name, its area and how it is drawn.
    struct Backdrop {
        std::string key;
        px::Rect area;
        std::function<void(px::Shape&)> draw;
    };
    Backdrop backdrop(const std::string& design, const std::function<void(px::Shape&)>& draw);
    std::unique_ptr<px::PictureCache> backdrops_;  // at the density backdropsDensity_
    double backdropsDensity_ = 0;
    // Screens go first, before every piece they use; the toast before the stack it listens by.
    std::unique_ptr<ScreenStack> screens_;
    std::unique_ptr<Notification> notification_;
    std::unique_ptr<BasicInfo> basicInfo_;
};

}  // namespace pondrix
