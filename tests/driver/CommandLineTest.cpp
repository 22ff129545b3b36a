#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/CommandLine.h"
#include "engine/FolderLock.h"
#include "tests/engine/TempFolder.h"

namespace pondrix {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code;
    std::string err;
};

Outcome runWith(std::vector<std::string> args) {
    args.insert(args.begin(), "pondrix");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    const int code = runFromCommandLine(static_cast<int>(argv.size()), argv.data());
    return {code, ::testing::internal::GetCapturedStderr()};
}

// Screen sizes whose shape the layout cannot serve are refused before anything starts, as
// every bad flag is; shapes up to 1:4 and 4:1 pass (a later unknown flag shows that the size
// itself was taken).
TEST(CommandLine, RefusesScreenShapesTheLayoutCannotServe) {
    struct Case {
        const char* size;
        bool refused;
    };
    const Case cases[] = {
        {"64x8192", true},   {"8192x64", true},   {"255x1024", true},  {"1024x255", true},
        {"256x1024", false}, {"1024x256", false}, {"720x1280", false}, {"64x64", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const Outcome run = runWith({"--size", c.size, "--no-such-flag"});
        EXPECT_EQ(run.code, 2);
        const bool aspect = run.err.find("too narrow or too wide") != std::string::npos;
        EXPECT_EQ(aspect, c.refused) << run.err;
        if (!c.refused) {
            EXPECT_NE(run.err.find("unknown option --no-such-flag"), std::string::npos);
        }
    }
}

std::vector<std::string> filesBelow(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CommandLine, ASecondCopyOnTheSameDataFolderEndsAndLeavesItAlone) {
    px::test::TempFolder dir;
    const std::string data = dir / "data";
    const std::string script = dir / "play.txt";
    std::ofstream(script) << "wait 2500\n";  // past the load and the save after it
    // The first copy is in the middle of its saves.
    std::optional<px::FolderLock> first(std::in_place, data);
    ASSERT_EQ(first->outcome(), px::FolderLock::Outcome::Held);
    fs::create_directories(data + "/air.vbk.pondrix");
    std::ofstream(data + "/air.vbk.pondrix/data.dtb.tmp-a1b2c3") << "being written";
    std::ofstream(data + "/PondrixVBK.kvs.tmp-a1b2c3") << "being written";
    const std::vector<std::string> before = filesBelow(data);

    const Outcome second = runWith({"--headless", "--script", script, "--data-dir", data});
    EXPECT_EQ(second.code, kAlreadyRunning);
    EXPECT_NE(second.err.find("Pondrix is already running"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("in use by another copy"), std::string::npos) << second.err;
    EXPECT_EQ(filesBelow(data), before) << "nothing read, written or removed";

    // Once the first copy has gone, the next start owns the folder, clears what the killed
    // writes left and saves.
    first.reset();
    EXPECT_EQ(runWith({"--headless", "--script", script, "--data-dir", data}).code, 0);
    EXPECT_FALSE(fs::exists(data + "/air.vbk.pondrix/data.dtb.tmp-a1b2c3"));
    EXPECT_FALSE(fs::exists(data + "/PondrixVBK.kvs.tmp-a1b2c3"));
    EXPECT_TRUE(fs::exists(data + "/air.vbk.pondrix/data.dtb"));
    EXPECT_TRUE(fs::exists(data + "/PondrixVBK.kvs"));
}

// An environment variable set for one test and put back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

std::map<std::string, std::string> contentsBelow(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : filesBelow(folder)) {
        if (fs::is_directory(folder + "/" + name)) continue;
        std::ifstream in(folder + "/" + name, std::ios::binary);
        contents[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return contents;
}

// The demo tours the game as a new player: it spends hints, solves quests and saves. It does
// so in a data folder of its own, so the player's progress in the default folder is neither
// read nor changed (a demo run there used to leave the player fewer hints each time), and the
// folder is gone when the demo ends.
TEST(CommandLine, TheDemoPlaysInAFolderOfItsOwnAndLeavesThePlayersAlone) {
    px::test::TempFolder dir;
    const ScopedVariable home("XDG_DATA_HOME", dir / "home");
    const ScopedVariable temporary("TMPDIR", dir / "tmp");
    fs::create_directories(dir / "tmp");
    // A player's progress in the default folder, as a first start leaves it.
    const std::string script = dir / "start.txt";
    std::ofstream(script) << "wait 2500\n";
    ASSERT_EQ(runWith({"--headless", "--script", script}).code, 0);
    const std::string player = dir / "home/pondrix";
    ASSERT_TRUE(fs::exists(player + "/PondrixVBK.kvs"));
    const std::map<std::string, std::string> before = contentsBelow(player);

    const Outcome demo = runWith({"--headless", "--demo", dir / "shots", "--size", "480x800"});
    ASSERT_EQ(demo.code, 0) << demo.err;
    EXPECT_TRUE(fs::exists(dir / "shots/12-hints.png"));
    // Reported by name: the store alone is tens of kilobytes.
    const std::map<std::string, std::string> after = contentsBelow(player);
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, text] : before) {
        const auto now = after.find(name);
        EXPECT_TRUE(now != after.end() && now->second == text) << name << " changed or went";
    }
    EXPECT_TRUE(filesBelow(dir / "tmp").empty()) << "the demo's own folder is removed";
}

}  // namespace
}  // namespace pondrix
