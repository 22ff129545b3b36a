#include "driver/Demo.h"

#include <cstdio>
#include <filesystem>

#include "driver/SampleScene.h"
#include "driver/ScriptRunner.h"
#include "engine/Runtime.h"
#include "menus/LevelsScreen.h"
#include "shell/Main.h"

namespace pondrix {

namespace {

// Progress of a player part-way through the game: levels 0 to 11 solved, three quests of
// level 12 solved, and the IQ that goes with it.
void makeMidGame(Main& main) {
    ProgressDocument& progress = main.soData;
    for (std::size_t level = 0; level < progress.levelCount(); ++level) {
        const bool solved = level < 12;
        progress.level(level).attribute("done").set_value(solved ? "1" : "0");
        for (std::size_t quest = 0; quest < ProgressDocument::kGamesPerLevel; ++quest) {
            const bool questSolved = solved || (level == 12 && quest < 3);
            progress.game(level, quest).attribute("done").set_value(questSolved ? "1" : "0");
        }
    }
    progress.setField("iq", "23.5");
}

}  // namespace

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
    ScriptRunner runner(runtime_, main_);
    // A new player: the intro, the menu, the level list with level 1 open and its quests.
    const std::string fresh =
        "wait 1000\n"
        "screenshot " +
        f +
        "01-intro.png\n"
        "wait 8500\n"
        "screenshot " +
        f +
        "02-main-menu.png\n"
        "tree " +
        f +
        "02-main-menu.json\n"
        "tap mainScreen/btn_play\n"
        "wait 3500\n"
        "screenshot " +
        f +
        "03-levels-fresh.png\n"
        "tree " +
        f +
        "03-levels-fresh.json\n"
        "tap levelsScreen/levelsContainer/groupItem0/item_0\n"
        "wait 2000\n"
        "screenshot " +
        f + "04-quests-fresh.png\n";
    int code = runner.run(fresh, "demo");
    if (code != 0) return code;
    // The same list as a later start would build it for a player half-way through.
    makeMidGame(main_);
    main_.levelsScreen->init();
    const std::string midGame =
        "key back\n"
        "wait 3500\n"
        "screenshot " +
        f +
        "05-levels-mid-game.png\n"
        "tree " +
        f +
        "05-levels-mid-game.json\n"
        "tap levelsScreen/levelsContainer/groupItem2/item_2\n"
        "wait 2000\n"
        "screenshot " +
        f +
        "06-quests-mid-game.png\n"
        "key back\n"
        "wait 2000\n"
        "key back\n"
        "wait 2500\n"
        "screenshot " +
        f + "07-main-menu-mid-game.png\n";
    code = runner.run(midGame, "demo");
    if (code == 0) std::printf("demo: screenshots written to %s\n", folder.c_str());
    return code;
}

}  // namespace pondrix
