// Takes pictures of the puzzle's playing area on the headless game, for looking at the board,
// the swipe, the letter drop and the hints before the puzzle screens exist:
//   pondrix-playfield-shots [--size WxH] [--level L] [--quest Q] [--test-build] [--out DIR]
// writes DIR/playfield-WxH-{entrance,fresh,swipe,drop,hints}.png.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "game/Game.h"
#include "puzzle/BoardModel.h"
#include "puzzle/Hints.h"
#include "puzzle/HintsButton.h"
#include "puzzle/QuestHintAccount.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/ShellPlayfieldHost.h"
#include "puzzle/TitleBlock.h"
#include "shell/ThemeNames.h"

namespace {

int usage() {
    std::fprintf(
        stderr,
        "usage: pondrix-playfield-shots [--size WxH] [--level L] [--quest Q] [--test-build] "
        "[--out DIR]\n");
    // Exit status 2 marks a bad command line, whereas 1 is used for a quest that does not exist or
    // a picture that failed.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 720, height = 1600, level = 0, quest = 0;
    bool testBuild = false;
    std::string out = ".";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as the option's value by moving i forward, so the loop does
        // not read it again as an option. Gives null when the option was the last argument.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--size") {
            const char* v = next();
            // Both numbers must parse: "720x1600" yields 2 conversions, while "720" yields 1 and
            // ends in the usage text.
            if (!v || std::sscanf(v, "%dx%d", &width, &height) != 2) return usage();
        } else if (a == "--level") {
            const char* v = next();
            if (!v) return usage();
            // Levels and quests count from zero. Text that is not a number becomes 0, which
            // selects the first one.
            level = std::atoi(v);
        } else if (a == "--quest") {
            const char* v = next();
            if (!v) return usage();
            quest = std::atoi(v);
        } else if (a == "--test-build") {
            testBuild = true;
        } else if (a == "--out") {
            const char* v = next();
            if (!v) return usage();
            out = v;
        } else {
            return usage();
        }
    }
    std::filesystem::create_directories(out);
    // The process id in the name keeps runs going on at the same time out of each other's data.
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("pondrix-shots-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(dataDir);

    int rc = 0;
    {
        // The runtime and the game live inside this block, so both are destroyed before their data
        // directory is deleted below.
        px::RuntimeOptions ro;
        ro.headless = true;
        ro.width = width;
        ro.height = height;
        ro.dataDir = dataDir;
        ro.assetsDir = PONDRIX_SOURCE_DIR "/assets";
        // A fixed clock start and seed give repeated runs the same starting conditions, so their
        // pictures can be compared.
        ro.clockStartMs = 1781524800000;
        ro.seed = 1;
        px::Runtime runtime(ro);
        pondrix::GameOptions go;
        go.testMode = testBuild;
        go.server = "http://127.0.0.1:9";
        auto app = std::make_unique<pondrix::Game>(runtime, go);
        // Steps the runtime until the shell is running, giving up after 200 steps of 100 ms, which
        // is 20 seconds of runtime time.
        for (int k = 0; k < 200 && app->shell().state() != pondrix::ShellState::Running; ++k)
            runtime.advance(100);

        const int W = app->context().visibleWidth(), H = app->context().visibleHeight();
        // Declared before the title and the field, which are built on it, so it is destroyed after
        // them.
        pondrix::ShellPlayfieldHost host(app->context());
        // A stand-in for the puzzle screen's frame: background, bars and the title block.
        auto& frame = app->shell().make<px::DisplayObject>();
        auto& bg = frame.make<px::Shape>();
        bg.fillRect({0, 0, double(W), double(H)}, px::Color::hex(0x3A66B5),
                    px::Color::hex(0x1B2F63));
        auto& topBar = frame.make<px::Shape>();
        topBar.fillRect({0, 0, double(W), 70}, px::Color::hex(0x23407E, 220),
                        px::Color::hex(0x1B3263, 220));
        auto& bottomBar = frame.make<px::Shape>();
        bottomBar.fillRect({0, double(H) - 26, double(W), 26}, px::Color::hex(0x1B3263, 220));
        pondrix::TitleBlock title(host);
        frame.addChild(title);

        pondrix::QuestPlayfield field(host, W);
        frame.addChild(field);
        // Measured up from the bottom edge: the 26-high bar, a gap of 11, then the button. The
        // field is given the space between the 70-high top bar and this line.
        const double buttonsY = H - 26 - 11 - pondrix::HintsButton::kHeight;
        field.setStackBounds(70, buttonsY);
        frame.addChild(field.hintsButton());
        // Rounding down keeps the button on a whole coordinate when the spare width is odd: 519
        // spare gives 259, not 259.5.
        field.hintsButton().x = std::floor((W - pondrix::HintsButton::kWidth) / 2);
        field.hintsButton().y = buttonsY;

        pugi::xml_node lv = app->context().levelData().level(static_cast<std::size_t>(level));
        pugi::xml_node game = app->context().levelData().game(static_cast<std::size_t>(level),
                                                              static_cast<std::size_t>(quest));
        // An empty pugixml node tests false, so an unknown level or quest stops here, before its
        // attributes are used.
        if (!lv || !game) {
            std::fprintf(stderr, "no quest %d of level %d\n", quest, level);
            return 1;
        }
        const std::string theme = game.attribute("name").value();
        title.set(theme, pondrix::ThemeNames::iconFrame(theme),
                  pondrix::TitleBlock::questCounter(quest, 10), W);
        title.y = 7;
        pondrix::QuestHintAccount account(app->context(), level, quest);
        // Only the very first quest, level 0 and quest 0, is loaded as the tutorial.
        field.load({.solution = game.text().get(),
                    .size = lv.attribute("size").as_int(),
                    .tutorial = level == 0 && quest == 0},
                   account);
        field.startListening();
        runtime.advance(1000);
        // Names carry the requested size, not the visible size W by H that the layout uses.
        const std::string base =
            out + "/playfield-" + std::to_string(width) + "x" + std::to_string(height);
        // A failed picture only sets the exit status, so the remaining ones are still attempted.
        // Paths of written pictures go to standard output.
        auto shot = [&](const char* what) {
            const std::string path = base + "-" + what + ".png";
            if (!runtime.screenshot(path))
                rc = 1;
            else
                std::printf("%s\n", path.c_str());
        };
        // Taken 1000 ms after listening starts; the next picture follows 600 ms later, so the pair
        // shows two moments of the opening.
        shot("entrance");
        runtime.advance(600);

        shot("fresh");

        // Needs a loaded field whose model has at least one word, since front() on an empty list
        // is undefined.
        const std::string first = field.model().words().front();
        auto points = field.swipePath(first);
        px::Stage& stage = runtime.stage();
        // Without a path the swipe and drop pictures are skipped, but the hints picture is still
        // taken.
        if (!points.empty()) {
            stage.pointerDown(points[0]);
            // Stops short of the last point so that the swipe is pictured unfinished, with the
            // pointer still down. With 5 points, this loop moves through 1, 2 and 3, and point 4
            // waits until after the picture.
            for (std::size_t k = 1; k + 1 < points.size(); ++k) {
                runtime.advance(16);
                stage.pointerMove(points[k]);
            }
            runtime.advance(120);
            shot("swipe");
            stage.pointerMove(points.back());
            stage.pointerUp(points.back());
            // A short wait pictures the board soon after release; the longer one that follows
            // gives it time before the hint taps.
            runtime.advance(350);
            shot("drop");
            runtime.advance(1500);
        }
        for (int k = 0; k < 3; ++k) {
            stage.tap(field.hintsButton());
            runtime.advance(50);
        }
        runtime.advance(400);
        shot("hints");
        frame.removeFromParent();
        // The field is a local object, so it is taken out of the display tree before the end of
        // the block destroys it.
        field.removeFromParent();
    }
    std::error_code ec;
    // The error_code overload does not throw, and a failed deletion leaves the exit status as it
    // is.
    std::filesystem::remove_all(dataDir, ec);
    return rc;
}
