#pragma once
// Boots the whole game on the headless backend in a temporary data folder, so tests can
// advance the clock, press things and read the display list as a player would see it.

#include <functional>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "game/Game.h"
#include "shell/ScreenStack.h"

namespace pondrix::testing {

/// How a harness starts the game.
struct HarnessOptions {
    int width = 720;
    int height = 1280;
    bool testMode = false;
    std::string assetsDir = PONDRIX_SOURCE_DIR "/assets";
    std::string dataDir;  ///< empty: a fresh temporary folder, removed afterwards
    std::int64_t clockStartMs = 1781524800000;  ///< 2026-06-15 12:00:00 UTC
    std::uint64_t seed = 1;
    std::string server = "http://127.0.0.1:9";  ///< nothing listens there
    /// Makes the game services; none: the desktop's, which are missing.
    std::function<std::unique_ptr<GameServicesBackend>()> gameServices;
    std::string settingsUrl;  ///< the remote settings; empty: the fetch fails at once
    /// Makes the outside services' backends; none: the desktop's.
    std::function<ServiceBackends()> serviceBackends;
    ServiceSettings services;  ///< the services' addresses and ids
};

/// One running game. The runtime outlives the game inside it.
class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    px::Runtime& runtime() { return *runtime_; }
    Game& game() { return *game_; }
    /// What the screens use.
    GameContext& context() { return game_->context(); }
    /// The screens, by id.
    ScreenStack& screens() { return game_->screens(); }
    /// The shell: the root of the display.
    Main& shell() { return game_->shell(); }
    /// The screen behind id as its class (it must be made).
    template <class T>
    T& screen(ScreenId id) {
        return screens().get<T>(id);
    }
    const std::string& dataDir() const { return dataDir_; }

    /// Moves the virtual clock on by ms, frame by frame.
    void advance(double ms) { runtime_->advance(ms); }
    /// Advances frame by frame while also letting real time pass (for replies of servers on
    /// other threads) until done() holds; false when realLimitMs of real time went by first.
    bool advanceUntil(const std::function<bool()>& done, double realLimitMs = 30000);
    /// Runs start-up until the main menu is open (about seven seconds of game time).
    void startUp();
    /// The object at a "/"-separated path of names from the shell, or null.
    px::DisplayObject* find(const std::string& path) { return shell().findPath(path); }
    /// Presses and releases at the centre of the object at path; false when it is not shown.
    bool tap(const std::string& path);
    /// The runtime options a harness uses for options and a data folder (benchmarks use them
    /// for the empty runtime of their floors).
    static px::RuntimeOptions runtimeOptions(const HarnessOptions& options,
                                             const std::string& dataDir);
    /// Finishes the background writes and reads the save file "data.dtb" back into doc;
    /// false with a reason when it is missing or cannot be decoded or parsed.
    bool readSaveFile(ProgressDocument& doc, std::string& reason);
    /// Reads the save file of the data folder dataDir into doc, as readSaveFile does, for a
    /// game that has ended (or runs in another process).
    static bool readSaveFileIn(const std::string& dataDir, ProgressDocument& doc,
                               std::string& reason);
    /// A fresh empty temporary folder.
    static std::string makeTempDir();

private:
    HarnessOptions options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<px::Runtime> runtime_;
    std::unique_ptr<Game> game_;
};

}  // namespace pondrix::testing
