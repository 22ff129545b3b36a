#include "driver/Demo.h"

#include <cstdio>
#include <filesystem>

#include "driver/SampleScene.h"
#include "driver/ScriptRunner.h"
#include "engine/Runtime.h"
#include "puzzle/GameScreen.h"
#include "puzzle/SolutionString.h"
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
    ScriptRunner runner(runtime_, main_);
    int code = runner.run(script, "demo");
    if (code == 0) code = puzzleTour(runner, f);
    if (code == 0) std::printf("demo: screenshots written to %s\n", folder.c_str());
    return code;
}

int Demo::puzzleTour(ScriptRunner& runner, const std::string& f) {
    // The first quest from the menu, then a larger board: a fresh quest, a swipe held halfway,
    // letters revealed by hints, a drop in flight and the completion panel.
    auto words = [this](int level, int quest) {
        std::vector<std::string> out;
        for (const SolutionWord& w :
             SolutionString::parse(main_.defaultWordsXML.game(level, quest).text().get()).words)
            out.push_back(w.word);
        return out;
    };
    // Holds a finger on the first letters of word, as far as a screenshot, then lifts it.
    auto halfSwipe = [this](const std::string& word, const std::string& shot) {
        std::vector<px::Point> path = main_.gameScreen->swipePath(word);
        if (path.size() < 2) return std::string("wait 10\n");
        std::string s =
            "press " + std::to_string(path[0].x) + " " + std::to_string(path[0].y) + "\n";
        for (std::size_t i = 1; i < (path.size() + 1) / 2 + 1 && i < path.size(); ++i)
            s += "wait 20\nmove " + std::to_string(path[i].x) + " " + std::to_string(path[i].y) +
                 "\n";
        return s + "wait 50\nscreenshot " + shot + "\nrelease " + std::to_string(path[0].x) + " " +
               std::to_string(path[0].y) + "\n";
    };
    int code = runner.run("quest 0 0\nwait 1200\nscreenshot " + f + "10-quest-fresh.png\n", "demo");
    if (code) return code;
    const std::vector<std::string> first = words(0, 0);
    code = runner.run(halfSwipe(first.front(), f + "11-swipe.png") +
                          "wait 300\ntap gameScreen/hintsBtn\nwait 400\nscreenshot " + f +
                          "12-hints.png\nswipe " + first.front() + "\nwait 200\nscreenshot " + f +
                          "13-drop.png\nwait 3000\nscreenshot " + f + "14-completed.png\n",
                      "demo");
    if (code) return code;

    int big = -1;
    for (std::size_t l = 0; l < main_.defaultWordsXML.levelCount() && big < 0; ++l)
        if (main_.defaultWordsXML.level(l).attribute("size").as_int() == 42)
            big = static_cast<int>(l);
    if (big < 0) return 0;
    const std::vector<std::string> all = words(big, 0);
    std::string longest = all.front();
    for (const std::string& w : all)
        if (w.size() > longest.size()) longest = w;
    code = runner.run("quest " + std::to_string(big) + " 0\nwait 1200\nscreenshot " + f +
                          "20-large-fresh.png\ntap gameScreen/hintsBtn\nwait 300\n"
                          "tap gameScreen/hintsBtn\nwait 300\ntap gameScreen/hintsBtn\nwait 400\n",
                      "demo");
    if (code) return code;
    code = runner.run(halfSwipe(longest, f + "21-large-swipe.png") + "wait 100\nswipe " +
                          all.front() + "\nwait 250\nscreenshot " + f + "22-large-drop.png\n",
                      "demo");
    if (code) return code;
    // The rest of the words, then the panel with its counter half run.
    std::string rest = "wait 1200\n";  // the drop above lands first
    for (std::size_t i = 1; i < all.size(); ++i) rest += "swipe " + all[i] + "\nwait 1400\n";
    return runner.run(rest + "wait 1000\nscreenshot " + f + "23-large-completed.png\n", "demo");
}

}  // namespace pondrix
