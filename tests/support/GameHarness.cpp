/*
 * Runs a game without a display and drives it from the test's own thread. Construction settles the
 * data folder first, then builds the runtime on that folder and the game on the runtime;
 * destruction goes the other way. Game time moves when the test advances it, so waiting for other
 * threads needs real time to pass as well. Saves are checked from the bytes on disk, through the
 * codec and then the document parser.
 */
#include "tests/support/GameHarness.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/FrameRate.h"
#include "engine/Stage.h"
#include "shell/ProgressStore.h"
#include "shell/SaveFileCodec.h"

namespace pondrix::testing {

std::string GameHarness::makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pondrix-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs a writable string; when it
    // fails the result is an empty path.
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

px::RuntimeOptions GameHarness::runtimeOptions(const HarnessOptions& options,
                                               const std::string& dataDir) {
    px::RuntimeOptions ro;
    ro.headless = true;
    ro.width = options.width;
    ro.height = options.height;
    ro.dataDir = dataDir;
    ro.assetsDir = options.assetsDir;
    ro.clockStartMs = options.clockStartMs;
    ro.seed = options.seed;
    return ro;
}

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = makeTempDir();
        // Set just for a folder made here, so one named by the test outlives the harness and a
        // second harness can start on the same save.
        ownsDataDir_ = true;
    }
    runtime_ = std::make_unique<px::Runtime>(runtimeOptions(options_, dataDir_));
    GameOptions go;
    go.testMode = options_.testMode;
    go.server = options_.server;
    go.gameServicesBackend = options_.gameServices;
    go.settingsUrl = options_.settingsUrl;
    go.serviceBackends = options_.serviceBackends;
    go.services = options_.services;
    // Shared pictures of a test stay in its own folder.
    if (go.services.picturesDir.empty()) go.services.picturesDir = dataDir_ + "/pictures";
    game_ = std::make_unique<Game>(*runtime_, go);
}

GameHarness::~GameHarness() {
    // The game was built on a reference to the runtime and has to go first. The folder follows
    // once both are gone, and the error code keeps a failed removal from throwing in a destructor.
    game_.reset();
    runtime_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void GameHarness::startUp() {
    // Gives up after 200 steps of 100 ms, 20 seconds of game time, without reporting it.
    for (int i = 0; i < 200 && shell().state() != ShellState::Running; ++i) advance(100);
}

bool GameHarness::advanceUntil(const std::function<bool()>& done, double realLimitMs) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::microseconds(static_cast<long long>(realLimitMs * 1000));
    // The condition is tested before the clock, so one that already holds returns true without
    // advancing a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        advance(px::kFrameMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool GameHarness::readSaveFile(ProgressDocument& doc, std::string& reason) {
    // Saves are written in the background; without the flush the file could be missing or older
    // than the game's state.
    runtime_->documents().flush();
    return readSaveFileIn(dataDir_, doc, reason);
}

bool GameHarness::readSaveFileIn(const std::string& dataDir, ProgressDocument& doc,
                                 std::string& reason) {
    std::ifstream in(dataDir + "/" + ProgressStore::kSaveFile, std::ios::binary);
    if (!in) {
        reason = "no save file";
        return false;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    DecodedSave decoded = SaveFileCodec::decode(bytes.str());
    if (!decoded.ok) {
        reason = decoded.reason;
        return false;
    }
    return doc.parse(decoded.text, reason);
}

bool GameHarness::tap(const std::string& path) {
    px::DisplayObject* o = find(path);
    if (!o || !o->onStage()) return false;
    px::Rect b = o->getBounds(nullptr);
    // Bounds at 100,40 of size 60x20 give a press at 130,50. The stage receives the point, not the
    // object, so true means the object was on stage, not that it reacted.
    px::Point c{b.x + b.w / 2, b.y + b.h / 2};
    runtime_->stage().pointerDown(c);
    runtime_->stage().pointerUp(c);
    return true;
}

}  // namespace pondrix::testing
