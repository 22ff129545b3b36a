#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace pondrix
