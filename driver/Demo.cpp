#include "driver/Demo.h"

#include <cstdio>
#include <filesystem>

#include "driver/SampleScene.h"
#include "driver/ScriptRunner.h"
#include "engine/Runtime.h"
#include "shell/Main.h"

namespace pondrix {

Demo::Demo(px::Runtime& runtime, Main& main) : runtime_(runtime), main_(main) {}

int Demo::run(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "pondrix: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
        return 2;
    }
    const std::string f = folder + "/";
    {
        // The runtime's own drawing first, on a layer above the shell that goes away after.
        px::DisplayObject layer;
        layer.scaleX = layer.scaleY = main_.scale();
        SampleScene::build(layer, runtime_.fonts());
        runtime_.stage().addChild(layer);
        runtime_.screenshot(f + "00-sample-scene.png");
    }
    const std::string script = "wait 1000\n"
                               "screenshot " + f + "01-intro.png\n"
                               "wait 7000\n"
                               "screenshot " + f + "02-main-menu.png\n"
                               "tree " + f + "02-main-menu.json\n";
    int code = ScriptRunner(runtime_, main_).run(script, "demo");
    if (code == 0) std::printf("demo: screenshots written to %s\n", folder.c_str());
    return code;
}

}  // namespace pondrix
