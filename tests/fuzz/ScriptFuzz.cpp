// The script runner on outside scripts, against one game started once for the whole run. Its
// limits are small, so that no input holds the fuzzer for long, and nothing is written to disk.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "driver/ScriptRunner.h"
#include "engine/Runtime.h"
#include "game/Game.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

struct FuzzGame {
    std::string dataDir;
    std::unique_ptr<px::Runtime> runtime;
    std::unique_ptr<pondrix::Game> game;
};

FuzzGame& game() {
    static FuzzGame* g = [] {
        auto* made = new FuzzGame;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pondrix-fuzz-script-XXXXXX").string();
        pondrix::fuzz::check(mkdtemp(pattern.data()) != nullptr, "a temporary folder is made");
        made->dataDir = pattern;
        px::RuntimeOptions ro;
        ro.headless = true;
        ro.dataDir = made->dataDir;
        ro.assetsDir = PONDRIX_SOURCE_DIR "/assets";
        ro.clockStartMs = 1781524800000;
        ro.seed = 1;
        made->runtime = std::make_unique<px::Runtime>(ro);
        pondrix::GameOptions go;
        go.server = "http://127.0.0.1:9";  // nothing listens there
        made->game = std::make_unique<pondrix::Game>(*made->runtime, go);
        made->runtime->advance(7500);  // the main menu is up
        std::atexit([] { std::filesystem::remove_all(game().dataDir); });
        return made;
    }();
    return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& g = game();
    pondrix::ScriptLimits limits;
    limits.longestWaitMs = 2000;
    limits.mostDragSteps = 50;
    limits.writeFiles = false;
    pondrix::ScriptRunner runner(*g.runtime, *g.game, limits);
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string reason;
    // Line by line as a script runs, up to the first failing line, without its message, and
    // within ten seconds of game time, so a long script of short waits cannot stall the run.
    const double start = g.runtime->loop().now();
    for (std::string line; std::getline(lines, line);)
        if (!runner.step(line, reason) || g.runtime->loop().now() - start > 10000) break;
    return 0;
}
