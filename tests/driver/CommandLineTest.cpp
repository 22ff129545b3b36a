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

int run(std::vector<std::string> args) {
    args.insert(args.begin(), "pondrix");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return runFromCommandLine(static_cast<int>(args.size()), argv.data());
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

    ::testing::internal::CaptureStderr();
    const int code = run({"--headless", "--script", script, "--data-dir", data});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, kAlreadyRunning);
    EXPECT_NE(err.find("Pondrix is already running"), std::string::npos) << err;
    EXPECT_NE(err.find("in use by another copy"), std::string::npos) << err;
    EXPECT_EQ(filesBelow(data), before) << "nothing read, written or removed";

    // Once the first copy has gone, the next start owns the folder, clears what the killed
    // writes left and saves.
    first.reset();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--headless", "--script", script, "--data-dir", data}), 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(data + "/air.vbk.pondrix/data.dtb.tmp-a1b2c3"));
    EXPECT_FALSE(fs::exists(data + "/PondrixVBK.kvs.tmp-a1b2c3"));
    EXPECT_TRUE(fs::exists(data + "/air.vbk.pondrix/data.dtb"));
    EXPECT_TRUE(fs::exists(data + "/PondrixVBK.kvs"));
}

}  // namespace
}  // namespace pondrix
