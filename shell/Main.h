#pragma once
// The shell: the root of the game's display and the one object every screen reaches. It
// scales the 480 x 768 design area to the device, creates every screen once, loads the level
// data and the player's progress, creates the service objects, opens the main menu, routes
// the back key, keeps the game timer and offers the shared operations.

#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Runtime.h"
#include "engine/Timer.h"
#include "shell/GameServicesBackend.h"
#include "shell/LevelData.h"
#include "shell/ProgressDocument.h"
#include "shell/ProgressStore.h"
#include "shell/SaveSlot.h"
#include "shell/ServerRecord.h"
#include "shell/Version.h"

namespace px {
class HttpClient;
class KeyValueStore;
class SoundPlayer;
class UrlOpener;
class Shape;
}  // namespace px

namespace pondrix {

class AdBuddizAds;
class AdmobAds;
class AppodealSDK;
class BasicInfo;
class CategoryScreen;
class CompetitionGameScreen;
class CompetitionScreen;
class DailyReward;
class ExitScreen;
class GameScreen;
class GameSounds;
class GGS;
class GoogleAnalytics;
class LevelsScreen;
class LocalNotifications;
class MainScreen;
class Notification;
class RateScreen;
class SettingsScreen;
class ShopScreen;
class SocialShare;
class TextSnapshot;

/// The outside configuration of one run of the game.
struct GameOptions {
    bool testMode = false;  ///< the test build
    std::string server;  ///< scheme and host of the game's server; empty: no records leave the game
    std::string settingsUrl;          ///< the remote settings document
    std::string analyticsTrackingId;  ///< the analytics service's id for the game
    GameServicesIds gameServices;     ///< the leaderboard and achievement ids
};

/// Where start-up has got to.
enum class ShellState { SettingUp, Loading, Ready, Running, Stopped };

/// The shell. It is constructed on the stage and lives until the program ends; it owns every
/// screen, document and service object, and the runtime outlives it.
class Main : public px::DisplayObject {
    // Declared first: the public fields below are references into some of these.
    px::Runtime& runtime_;
    GameOptions options_;
    std::unique_ptr<px::KeyValueStore> store_;
    std::unique_ptr<SaveSlot> saveSlot_;
    std::unique_ptr<ProgressStore> progressStore_;

public:
    /// Builds the shell on the runtime's stage; start-up runs from here.
    Main(px::Runtime& runtime, GameOptions options);
    ~Main() override;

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
    const GameOptions& options() const { return options_; }

    // Shell state.
    bool animating = false;                    ///< the input gate
    const bool testMode;                       ///< the test build, as the options asked
    const std::string version = kVersionText;  ///< the game's version, sent with server records
    const std::string documentsFolder =
        "air.vbk.pondrix";       ///< the game's folder name on the device
    std::string typeDeactivate;  ///< the outward action the player left the game for
    ProgressDocument& soData;    ///< the progress document (kept by the progress store)
    LevelData defaultWordsXML;   ///< the level data document, rearranged for the player
    std::unique_ptr<pugi::xml_document> serverXML;  ///< the remote settings, once loaded
    /// The 75 theme names; a theme's icon is frame index + 1.
    const std::vector<std::string>& categoriesArray() const { return categories_; }
    /// The backdrop behind every screen.
    px::DisplayObject& gameBG() { return *gameBG_; }
    /// Where start-up has got to.
    ShellState state() const { return state_; }

    // Screens, created during start-up and never destroyed; null until created.
    std::unique_ptr<MainScreen> mainScreen;
    std::unique_ptr<GameScreen> gameScreen;
    std::unique_ptr<CategoryScreen> categoryScreen;
    std::unique_ptr<LevelsScreen> levelsScreen;
    std::unique_ptr<CompetitionScreen> competitionScreen;
    std::unique_ptr<CompetitionGameScreen> competitionGameScreen;
    std::unique_ptr<ShopScreen> shopScreen;
    std::unique_ptr<SettingsScreen> settingsScreen;
    std::unique_ptr<RateScreen> rateScreen;
    std::unique_ptr<ExitScreen> exitScreen;
    std::unique_ptr<Notification> mc_notification;

    // Service objects, created once the progress document is ready; null before.
    std::unique_ptr<AdmobAds> admobAds;
    std::unique_ptr<SocialShare> socialShare;
    std::unique_ptr<AdBuddizAds> adBuddizAds;
    std::unique_ptr<AppodealSDK> appodealAds;
    std::unique_ptr<GGS> ggs;
    std::unique_ptr<GoogleAnalytics> analytics;
    std::unique_ptr<LocalNotifications> localNotifications;

    // Stage scaling.
    int __stageWidth = 0, __stageHeight = 0;
    /// The one scale of both axes from design units to device pixels.
    double scale() const { return scale_; }
    /// The visible area in design units.
    int visibleWidth() const;
    int visibleHeight() const;

    // Shared operations.
    /// Calls fn once after delayMs; calls are independent and cannot be cancelled.
    void functionWithDelay(std::function<void()> fn, double delayMs);
    /// The same on the single save slot: a call still pending there is cancelled first.
    void saveFunctionWithDelay(std::function<void()> fn, double delayMs);
    /// Shows container's "txt" field (with text, when given) as a picture of itself.
    void applySnapText(px::DisplayObject& container,
                       std::optional<std::string> text = std::nullopt);
    /// The tap of a button.
    void playButtonSound();
    /// The letter tone for a swipe of n letters.
    void playLetterSound(int n);
    /// The chime of a word found.
    void playWordFoundSound();
    /// The fanfare of a level solved.
    void playLevelCompleteSound();
    /// Asks the runtime to reclaim memory when more than 20 MB are in use.
    void forceGC();
    /// Ends the program at once.
    void exit();
    /// Raises the test overlay above everything; nothing outside a test build.
    void basicInfoAtTop();
    /// Saves the progress document, throttled to one write every three seconds.
    void saveXML();
    /// Posts a server record in the background; none is the opening record (start-up only).
    void recordOnServer(std::optional<RecordFields> record = std::nullopt);
    /// The daily-hint check against the server's date (ms since the epoch); true when the
    /// hint was given.
    bool giveDailyReward(std::int64_t serverDateMs);
    /// Opens the exit screen from the main menu (the back key there).
    void openExitScreen();

    /// The throttled store of the progress document.
    ProgressStore& progress() { return *progressStore_; }
    /// The key-value store's game timer in seconds.
    long gameTimerSeconds() const;
    /// Fires once the main menu has opened for the first time.
    px::Signal<>& onRunning() { return running_; }
    /// Called by exit(); the driver ends the loop.
    std::function<void()> onExit;

    /// The class name shown in tree dumps.
    const char* className() const override { return "Main"; }

private:
    /// Calls fn after delayMs unless the shell is gone by then.
    void later(double delayMs, std::function<void()> fn);
    /// Connects fn to one of the stage's signals until the shell goes.
    void listenToStage(px::Signal<>& signal, std::function<void()> fn);
    void resize();
    void createScreen(int index);
    void init();
    void loadWordsXML();
    void wordsLoaded();
    void progressReady();
    void initApp();
    void backKey();
    void activated();
    void deactivated();
    void gameTimerTick();

    double scale_ = 1;
    ShellState state_ = ShellState::SettingUp;
    std::vector<std::string> categories_;
    px::DisplayObject* gameBG_ = nullptr;
    int wordsAttempts_ = 0;
    bool backKeyHandled_ = false;

    std::unique_ptr<px::SoundPlayer> soundPlayer_;
    std::unique_ptr<px::HttpClient> http_;
    std::unique_ptr<px::UrlOpener> urls_;
    std::unique_ptr<ServerRecord> serverRecord_;  // destroyed before http_, which it cancels on
    std::unique_ptr<DailyReward> dailyReward_;
    std::unique_ptr<GameSounds> sounds_;
    std::unique_ptr<TextSnapshot> snapshot_;
    std::unique_ptr<BasicInfo> basicInfo_;
    std::unique_ptr<px::Timer> gameTimer_;
    std::vector<std::pair<px::Signal<>*, px::ListenerId>> stageListeners_;
    px::Signal<> running_;
};

}  // namespace pondrix
