#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/CommandLine.h"

namespace pondrix {
namespace {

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

}  // namespace
}  // namespace pondrix
