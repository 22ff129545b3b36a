// Asking a friend: the panel over the puzzle and the picture it shares.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Stage.h"
#include "puzzle/AskAFriendPanel.h"
#include "puzzle/GameScreen.h"
#include "puzzle/HintsButton.h"
#include "puzzle/ShareClip.h"
#include "tests/engine/StagePixels.h"
#include "tests/puzzle/PuzzleGame.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/ServiceTestBackends.h"

namespace pondrix::testing {
namespace {

constexpr const char* kPanel = "panel_askAFriend";
constexpr const char* kAsk = "panel_askAFriend/container/askAFriendBtn";

// The tests use this path both to read the picture and to tell, by whether the file exists, if one
// was made at all.
std::string firstPicture(const std::string& dataDir) {
    return dataDir + "/pictures/pondrix-help-1.png";
}

// A PNG's pixels as 0xAARRGGBB.
struct Png {
    // The size stays 0 by 0 when the file cannot be loaded. Check it before calling at(), which
    // would otherwise index an empty vector.
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    explicit Png(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        w = s->w;
        h = s->h;
        for (int y = 0; y < h; ++y) {
            // Rows are found by the pitch, in bytes, because a surface may pad its rows beyond the
            // width.
            auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
            pixels.insert(pixels.end(), row, row + w);
        }
        SDL_FreeSurface(s);
        SDL_FreeSurface(loaded);
    }
    // Fractions are cut off, so 400.9 reads column 400. There is no bounds check: the caller keeps
    // x and y inside the picture.
    std::uint32_t at(double x, double y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                      static_cast<std::size_t>(x)];
    }
};

struct AskFixture : ::testing::Test {
    std::unique_ptr<PuzzleGame> g;
    void openPuzzle(HarnessOptions options = {}) {
        g = std::make_unique<PuzzleGame>(std::move(options), true);
        auto [level, quest] = g->findQuest(kQuest23);
        g->openQuest(level, quest);
    }
    bool panelOpen() { return g->screens().find(ScreenId::AskAFriend)->isOpen(); }
    // A failed ASSERT leaves only this helper. The calling test carries on with the failure
    // recorded.
    void openPanel() {
        ASSERT_TRUE(g->game().tap("gameScreen/askBtn"));
        // Lets the entrance finish, since presses made during it are ignored.
        g->advance(1000);
        ASSERT_TRUE(panelOpen());
    }
    // These are the live objects of the open screen, so hiding one through this list hides it on
    // the stage.
    std::vector<px::DisplayObject*> buttons() {
        GameScreen& s = g->screen();
        return {&s.backBtn(), &s.askBtn(), &s.hintsBtn(), &s.restartBtn()};
    }
};

TEST_F(AskFixture, ThePictureShowsTheBoardSlotsAndTitleButNeverTheButtonsOrThePanel) {
    openPuzzle();
    // Finding a word takes tiles off the board and fills a slot, so the picture has to show a game
    // in progress and not just the opening position.
    g->find("MOTH");
    g->game().runtime().stage().tap(g->screen().hintsBtn());  // a revealed letter in a slot
    g->advance(1500);
    px::Runtime& runtime = g->game().runtime();
    const int w = runtime.stage().stageWidth(), h = runtime.stage().stageHeight();
    const auto withButtons = px::test::stagePixels(runtime);
    // The buttons are hidden only for the reference shot and are back before the panel opens. The
    // picture should match this shot although the buttons show on screen when it is made.
    for (auto* b : buttons()) b->visible = false;
    const auto reference = px::test::stagePixels(runtime);
    for (auto* b : buttons()) b->visible = true;

    openPanel();
    ASSERT_TRUE(g->game().tap(kAsk));
    g->advance(50);
    const Png picture(firstPicture(g->game().dataDir()));
    ASSERT_EQ(picture.w, 800);
    ASSERT_EQ(picture.h, 800);

    // The visible area fits the square by its height, centred across.
    const double k = 800.0 / h;
    // Maps stage points into the picture. On a stage 900 by 1600, for example, k is 0.5 and left
    // is (800 - 450) / 2 = 175, so the stage point (100, 200) is read at (225, 100).
    const double left = (800 - w * k) / 2;
    // The footer's height is in layout units, so it is scaled to the stage and then to the
    // picture. The two extra units keep the seam out of the comparison.
    const double footerTop = 800 - (ShareClip::kFooterHeight + 2) * g->context().scale() * k;
    auto pictureAt = [&](double x, double y) { return picture.at(left + x * k, y * k); };
    auto stageAt = [&](const std::vector<std::uint32_t>& shot, int x, int y) {
        return shot[static_cast<std::size_t>(y * w + x)];
    };

    // The picture is half the screen's size: a point on an edge is matched by the screen's
    // colour a pixel or two away.
    auto nearMatch = [&](std::uint32_t colour, const std::vector<std::uint32_t>& shot, int x,
                         int y) {
        // Looks through a window of 7 by 7 stage pixels, cut off at the stage's edges, and accepts
        // the first colour within a gap of 40.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h &&
                    px::test::colourGap(colour, stageAt(shot, x + dx, y + dy)) <= 40)
                    return true;
        return false;
    };
    // Everywhere above the footer band the picture is the puzzle without its buttons: the
    // tiles left, the slots with their letters and the title, and never the panel.
    int points = 0, matching = 0;
    for (int y = 4; y < h && y * k < footerTop; y += 20) {
        for (int x = 4; x < w; x += 20) {
            ++points;
            if (nearMatch(pictureAt(x, y), reference, x, y)) ++matching;
        }
    }
    // Allows one point in 200 to miss: of 2000 points, 1990 must match.
    EXPECT_GE(matching, points * 995 / 1000) << matching << " of " << points;
    for (px::DisplayObject* b : buttons()) {
        const px::Rect r = b->getBounds(nullptr);
        const int cx = static_cast<int>(r.x + r.w / 2), cy = static_cast<int>(r.y + r.h / 2);
        // First makes sure that the button differs from what lies behind it. Without that
        // difference the next check would pass even with the button in the picture.
        ASSERT_GT(px::test::colourGap(stageAt(withButtons, cx, cy), stageAt(reference, cx, cy)), 40)
            << b->name << " shows on screen";
        EXPECT_LE(px::test::colourGap(pictureAt(cx, cy), stageAt(reference, cx, cy)), 40)
            << b->name << " is in the picture";
        EXPECT_TRUE(b->visible) << b->name << " is back on screen";
    }
    // The footer band with its two badges closes the picture.
    EXPECT_GT(px::test::colourGap(picture.at(400, 795), stageAt(reference, w / 2, h - 4)), 40);
    EXPECT_FALSE(g->screen().mc_bitmap_to_share().visible);
    EXPECT_EQ(g->screen().mc_bitmap_to_share().myLoader().numChildren(), 1u);
}

TEST_F(AskFixture, ThePanelStaysOpenAfterAskingAndTheBackKeyClosesOnlyThePanel) {
    openPuzzle();
    openPanel();
    ASSERT_TRUE(g->game().tap(kAsk));
    g->advance(1000);
    EXPECT_TRUE(panelOpen());
    EXPECT_TRUE(std::filesystem::exists(firstPicture(g->game().dataDir())));
    g->run("key back");
    g->advance(1500);
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(g->screen().isOpen());
    EXPECT_EQ(g->screens().top(), &g->screen());
    // The panel's back button and its cover close it as well.
    // The cover is pressed where the panel leaves it free, near the bottom corner.
    for (const char* closer : {"tap panel_askAFriend/container/backBtn", "tap 20 1580"}) {
        openPanel();
        g->run(closer);
        g->advance(1500);
        EXPECT_FALSE(panelOpen()) << closer;
    }
    // The analytics lines are read from the data folder, so documents still waiting to be written
    // are flushed first.
    g->context().runtime().documents().flush();
    const std::string id = g->context().progress().playerId();
    const auto lines = analyticsLines(g->game().dataDir());
    // The panel was opened three times but asked only once, and each event is expected exactly
    // once.
    EXPECT_EQ(countEvents(lines, "Ask a friend", "started", id.c_str()), 1);
    EXPECT_EQ(countEvents(lines, "Ask a friend", "completed", id.c_str()), 1);
}

TEST_F(AskFixture, PressesDuringTheEntranceAndTheExitDoNothing) {
    openPuzzle();
    ASSERT_TRUE(g->game().tap("gameScreen/askBtn"));
    g->advance(200);
    // The result of this tap is ignored on purpose: whether or not it finds the button, what
    // counts is that no picture appears and the panel stays.
    g->game().tap(kAsk);
    g->run("tap 20 1580");
    g->advance(1000);
    EXPECT_TRUE(panelOpen()) << "the cover's press during the entrance did nothing";
    EXPECT_FALSE(std::filesystem::exists(firstPicture(g->game().dataDir())));
    // The same press as before, now on a settled panel, so it does close it. The ask button is
    // then pressed 200 into the exit.
    g->run("tap 20 1580");
    g->advance(200);
    g->game().tap(kAsk);
    g->advance(1500);
    EXPECT_FALSE(panelOpen());
    EXPECT_FALSE(std::filesystem::exists(firstPicture(g->game().dataDir())));
}

TEST_F(AskFixture, WithoutASharingServiceAskingLeavesEverythingAsItWas) {
    // A view of the backend for the checks below, while the game's services own it. It is null
    // until the harness calls the factory, which has happened by the time the puzzle is open.
    TestShareBackend* share = nullptr;
    HarnessOptions options;
    options.serviceBackends = [&share] {
        ServiceBackends b;
        auto s = std::make_unique<TestShareBackend>(false);
        share = s.get();
        b.share = std::move(s);
        return b;
    };
    openPuzzle(options);
    openPanel();
    ASSERT_TRUE(g->game().tap(kAsk));
    g->advance(500);
    EXPECT_TRUE(share->calls.empty());
    EXPECT_TRUE(panelOpen());
    for (auto* b : buttons()) EXPECT_TRUE(b->visible) << b->name;
    // Not even the folder exists, so asking gave up before any picture was saved.
    EXPECT_FALSE(std::filesystem::exists(g->game().dataDir() + "/pictures"));
}

}  // namespace
}  // namespace pondrix::testing
