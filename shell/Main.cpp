#include "shell/Main.h"

#include <fstream>
#include <sstream>

#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "shell/GGS.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Notification.h"
#include "shell/ProgressStore.h"
#include "shell/RemoteSettings.h"
#include "shell/Screen.h"
#include "shell/ScreenStack.h"
#include "shell/ServerRecord.h"
#include "shell/StoredNumber.h"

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

Main::Main(px::Runtime& runtime, GameOptions options, ShellParts parts)
    : runtime_(runtime),
      game_(std::make_unique<GameContext>(runtime, std::move(options), *this)),
      startUp_(runtime.tweens()),
      checkLevelData_(std::move(parts.checkLevelData)),
      prepareAhead_(std::move(parts.prepareAhead)) {
    name = "shell";
    for (ScreenEntry& e : parts.screens)
        game_->screens().add(e.id, e.name,
                             [this, make = std::move(e.make)] { return make(*game_); });
    for (std::size_t i = 0; i < parts.screens.size(); ++i) {
        if (ticks_.empty() || !parts.screens[i].withPrevious) ticks_.emplace_back();
        ticks_.back().push_back(i);
    }

    px::Stage& stage = runtime_.stage();
    stage.addChild(*this);
    listenToStage(stage.onResize(), [this] { resize(); });
    listenToStage(stage.onBackKey(), [this] { backKey(); });
    resize();
    // The context, and with it the game services, go with the shell.
    game_->ggs().onNameWanted().connect([this] { openNamePanel(); });

    // Screens are made one every 100 ms behind the intro panel, so their set-up is never seen;
    // the toast comes last.
    for (std::size_t i = 0; i <= ticks_.size(); ++i)
        startUp_.after(0.6 + 0.1 * static_cast<double>(i), [this, i] { createScreens(i); });
    startUp_.after(1.7, [this] { init(); });
    // Nothing else happens before the main menu comes: those frames make, a piece each, what
    // the first screens show, so that the frames that make the screens need not.
    for (int i = 0; i < kAheadSlots; ++i)
        startUp_.after(kFirstAhead + kAheadGap * i, [this] {
            if (prepareAhead_ && !prepareAhead_(*game_)) prepareAhead_ = nullptr;
        });
}

Main::~Main() {
    // Closing the window writes a save still waiting, so the last changes are never lost.
    if (!game_->stopped()) game_->progressStore().flush();
    for (auto& [signal, id] : stageListeners_) signal->disconnect(id);
}

ScreenStack& Main::screens() {
    return game_->screens();
}

void Main::listenToStage(px::Signal<>& signal, std::function<void()> fn) {
    stageListeners_.emplace_back(&signal, signal.connect(std::move(fn)));
}

void Main::resize() {
    game_->measureStage();
    scaleX = scaleY = game_->scale();
}

void Main::createScreens(std::size_t tick) {
    // The main menu comes first, on top; each later screen goes beneath everything already
    // attached, so its set-up happens behind the intro panel.
    if (tick == ticks_.size()) {
        addChildAt(game_->notification(), 0);
        return;
    }
    for (std::size_t index : ticks_[tick]) {
        if (index == 0) {
            game_->serverRecord().lookUpSisterApp();
            addChild(screens().create(0));
        } else {
            // The intro panel covers it whole: drawing it would only make pictures that go
            // again when it is detached at the end of the timeline. The puzzle screen is
            // still drawn there, since what its first drawing makes stays with it.
            Screen& screen = screens().create(index);
            if (screen.id() != ScreenId::Game) screen.visible = false;
            addChildAt(screen, 0);
        }
    }
}

void Main::init() {
    state_ = ShellState::Loading;
    Screen* menu = screens().find(ScreenId::Main);
    for (Screen* s : screens().screens()) {
        if (s == menu) continue;
        s->removeFromParent();
        s->visible = true;
    }
    game_->notification().removeFromParent();
    loadWordsXML();
    gameTimer_ = std::make_unique<px::Timer>(runtime_.loop(), 1.0);
    gameTimer_->onTick = [this] { gameTimerTick(); };
    gameTimer_->start();
}

void Main::loadWordsXML() {
    // Reading is done on the next frame, as a file load completes on the platform.
    startUp_.after(0, [this] {
        const std::string path = runtime_.options().assetsDir + "/wordsCompleteInversed.xml";
        std::string reason;
        auto text = readFile(path);
        if (text && game_->levelData().parse(*text, reason)) {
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
    if (checkLevelData_) checkLevelData_(game_->levelData());
    if (game_->testMode()) game_->showBasicInfo();
    ProgressSources sources;
    sources.readDefault = [path = runtime_.options().assetsDir + "/progress.xml"] {
        return readFile(path);
    };
    sources.deviceNames = [] {
        px::DeviceInfo device;
        return DeviceNames{device.maker(), device.model()};
    };
    game_->progressStore().load(game_->levelData().levelCount(), std::move(sources),
                                [this] { progressReady(); });
}

void Main::progressReady() {
    GameContext& game = *game_;
    game.levelData().scrambleWords(
        LevelData::permutationFor(game.progress().playerId(), game.testMode()));
    px::Stage& stage = runtime_.stage();
    listenToStage(stage.onActivate(), [this] { activated(); });
    listenToStage(stage.onDeactivate(), [this] { deactivated(); });
    backKeyHandled_ = true;
    game.ggs().start();
    game.analytics().trackEvent("GameOpen", game.analytics().playerId());
    game.recordOnServer();
    state_ = ShellState::Ready;
    startUp_.after(1.0, [this] { initApp(); });
}

void Main::initApp() {
    for (Screen* s : screens().screens()) s->loadContent();
    startUp_.after(1.3, [this] { game_->remoteSettings().loadServerData(); });
    startUp_.after(4.0, [this] {
        screens().open(ScreenId::Main);
        state_ = ShellState::Running;
        openNamePanel();  // a sign-in of the start-up may be waiting for a name
        running_.emit();
    });
    startUp_.after(4.2, [this] { game_->basicInfoAtTop(); });
}

void Main::backKey() {
    if (!backKeyHandled_) {
        // Until the progress is ready the key keeps its usual meaning: leaving the game.
        game_->exit();
        return;
    }
    screens().backKey();
}

void Main::openNamePanel() {
    if (state() != ShellState::Running || !game_->ggs().waitingForName()) return;
    if (Screen* panel = screens().find(ScreenId::Name); panel && !panel->isOpen())
        screens().openOver(ScreenId::Name);
}

void Main::activated() {
    if (gameTimer_) gameTimer_->start();
    game_->rewards().checkReturn();
}

void Main::deactivated() {
    if (gameTimer_) gameTimer_->stop();
    // In the background the game may be killed at any moment without another word.
    game_->progressStore().flush();
}

void Main::gameTimerTick() {
    game_->store().set("gameTimer", StoredNumber::countText(
                                        StoredNumber::addCounts(game_->gameTimerSeconds(), 1)));
    game_->forceGC();
}

}  // namespace pondrix
