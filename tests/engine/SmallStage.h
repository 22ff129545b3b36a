#pragma once
// A small headless runtime for engine tests, on a data folder of its own.

#include <string>
#include <utility>

#include "engine/Runtime.h"
#include "tests/engine/TempFolder.h"

namespace px::test {

/// A headless runtime of w x h device pixels over a blue background; assetsDir, when given,
/// is where its shipped files are found.
struct SmallStage {
    SmallStage(int w, int h, std::string assetsDir = {})
        : runtime(options(folder, w, h, std::move(assetsDir))) {
        runtime.background = Color::hex(0x204080);
    }
    static RuntimeOptions options(const TempFolder& folder, int w, int h, std::string assetsDir) {
        RuntimeOptions o;
        o.dataDir = folder.path();
        o.assetsDir = std::move(assetsDir);
        o.width = w;
        o.height = h;
        return o;
    }
    TempFolder folder;
    Runtime runtime;
};

}  // namespace px::test
