/*
 * Drives the toast of a running game along its clock and checks where the strip is, what it says
 * and whether it hangs on the shell. The fixture starts a game, takes the toast from its context
 * and notes the time, so that tests can speak in milliseconds since their start. ToastTimeline
 * adds a table runner: each step moves the clock, may act on the toast, then compares position and
 * text. The clock is never turned back, so steps must be listed in rising order of time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Easing.h"
#include "engine/Stage.h"
#include "menus/ExitScreen.h"
#include "shell/Notification.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;

// A started game with the toast at hand. A test build, so no daily hint shows a toast of
// its own.
class ToastTest : public ::testing::Test {
public:
    // The start-up comes before the toast is fetched and before t0 is read, so time spent by the
    // start is not counted in the test's times.
    ToastTest()
        : game(options()), context(game.context()), screens(game.screens()), shell(game.shell()) {
        game.startUp();
        toast = &context.notification();
        t0 = game.runtime().loop().now();
    }
    static HarnessOptions options() {
        HarnessOptions o;
        o.width = 720;
        o.height = 1600;
        o.testMode = true;
        return o;
    }
    // Advances to atMs after the test's start.
    void advanceTo(double atMs) {
        // Just the missing part is advanced: at 250 ms a call for 500 moves 250 ms on. A call for
        // a moment already passed does nothing, so a table out of order would check its later rows
        // at the wrong time.
        double now = game.runtime().loop().now() - t0;
        if (atMs > now) game.advance(atMs - now);
    }
    std::string shownText() const {
        return toast->findPath("txt/txt") ? toast->findPath("txt/txt")->plainText() : "";
    }
    // Ten units more than the strip's own height above its resting y. It follows the toast's
    // current height, so it is worked out anew on each call.
    double hiddenY() const { return Notification::kRestY - toast->height() - 10; }
    bool attached() const { return toast->parent() == &shell; }

    // Declared first because context, screens and shell are references taken from it in the
    // initialiser list, and members are built in declaration order.
    GameHarness game;
    GameContext& context;
    ScreenStack& screens;
    Main& shell;
    Notification* toast = nullptr;
    double t0 = 0;
};

// Where the strip should be at a moment of its timeline.
enum class Where {
    Hidden,    // attached, just above the top edge (waiting for its delay)
    HalfIn,    // halfway through the slide-in
    Rest,      // attached at its resting y
    HalfOut,   // halfway through the slide-out
    Detached,  // off the shell
};

struct Step {
    double atMs;
    std::function<void(ToastTest&)> act;  // run at atMs, before the checks; may be empty
    Where where;
    std::string text;  // the message shown, when attached
};

struct TimelineCase {
    const char* name;
    std::vector<Step> steps;
};

class ToastTimeline : public ToastTest {
protected:
    void run(const TimelineCase& c) {
        for (const Step& s : c.steps) {
            advanceTo(s.atMs);
            if (s.act) s.act(*this);
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(s.atMs) + " ms");
            const double rest = Notification::kRestY, hidden = hiddenY();
            // The fraction of the way covered when half of the slide's time has passed. The easing
            // is not linear, so the value comes from the easing function and is not written as
            // 0.5.
            const double half = px::ease(px::Ease::EaseOutBack, 0.5);
            if (s.where == Where::Detached) {
                EXPECT_FALSE(attached());
                continue;
            }
            // An ASSERT leaves run but not the test calling it, so the loop over the cases goes on
            // with the next one.
            ASSERT_TRUE(attached());
            EXPECT_EQ(shell.childAt(shell.numChildren() - 1), toast) << "the toast is on top";
            EXPECT_TRUE(toast->visible);
            EXPECT_EQ(shownText(), s.text);
            switch (s.where) {
                case Where::Hidden:
                    EXPECT_DOUBLE_EQ(toast->y, hidden);
                    EXPECT_LE(toast->getBounds(nullptr).bottom(), 0) << "nothing is seen";
                    break;
                case Where::HalfIn:
                    EXPECT_NEAR(toast->y, hidden + (rest - hidden) * half, 1e-6);
                    break;
                case Where::Rest:
                    EXPECT_DOUBLE_EQ(toast->y, rest);
                    break;
                case Where::HalfOut:
                    EXPECT_NEAR(toast->y, rest + (hidden - rest) * half, 1e-6);
                    break;
                case Where::Detached:
                    break;
            }
        }
    }
    // Text and delay are captured by value, because the step runs after the arguments given here
    // are gone.
    static std::function<void(ToastTest&)> show(std::string text, double delaySec = 0) {
        return [text, delaySec](ToastTest& t) { t.toast->animateIn(text, delaySec); };
    }
};

// A message shown at 0 slides in until 500, is held until 2500 and is gone at 3000. Halfway points
// are therefore 250 and 2750, while 2499 and 3001 sit 1 ms to the side of a change. A delay shifts
// the whole row: with 1 s the halfway point is 1250 and the end 4000.
TEST_F(ToastTimeline, SlidesHoldsAndReplaces) {
    const std::vector<TimelineCase> cases = {
        {"one message: 0.5 s in, 2 s held, 0.5 s out",
         {{0, show("Hello"), Where::Hidden, "Hello"},
          {250, {}, Where::HalfIn, "Hello"},
          {500, {}, Where::Rest, "Hello"},
          {2499, {}, Where::Rest, "Hello"},
          {2750, {}, Where::HalfOut, "Hello"},
          {3001, {}, Where::Detached, ""}}},
        {"a second message 1 s after the first restarts from the top and stays its full 2 s",
         {{0, show("First"), Where::Hidden, "First"},
          {1000, show("Second"), Where::Hidden, "Second"},
          {1250, {}, Where::HalfIn, "Second"},
          {2600, {}, Where::Rest, "Second"},  // the first one's slide-out would have begun
          {3001, {}, Where::Rest, "Second"},  // and it would be gone by now
          {3499, {}, Where::Rest, "Second"},
          {3750, {}, Where::HalfOut, "Second"},
          {4001, {}, Where::Detached, ""}}},
        {"a delay of 1 s: nothing is seen for 1 s, then the strip slides in",
         {{0, show("Later", 1), Where::Hidden, "Later"},
          {999, {}, Where::Hidden, "Later"},
          {1250, {}, Where::HalfIn, "Later"},
          {1500, {}, Where::Rest, "Later"},
          {3499, {}, Where::Rest, "Later"},
          {4001, {}, Where::Detached, ""}}},
        {"a press while held takes it away at once; its hold never ends in a slide",
         {{0, show("Press me"), Where::Hidden, "Press me"},
          {1000, [](ToastTest& t) { ASSERT_TRUE(t.game.tap("mc_notification")); }, Where::Detached,
           ""},
          {2600, {}, Where::Detached, ""},
          {5000, {}, Where::Detached, ""}}},
        {"a new message after a press starts afresh",
         {{0, show("One"), Where::Hidden, "One"},
          {600, [](ToastTest& t) { t.toast->dismiss(); }, Where::Detached, ""},
          {700, show("Two"), Where::Hidden, "Two"},
          {1200, {}, Where::Rest, "Two"},
          {3199, {}, Where::Rest, "Two"},
          {3701, {}, Where::Detached, ""}}},
    };
    for (const TimelineCase& c : cases) {
        // Step times are relative to the case, so the zero point is moved before each run.
        t0 = game.runtime().loop().now();
        run(c);
        advanceTo(6000);  // let anything left over play out before the next case
    }
}

TEST_F(ToastTest, APressLeavesItAtItsRestingY) {
    toast->animateIn("Hello");
    game.advance(1000);
    ASSERT_TRUE(game.tap("mc_notification"));
    EXPECT_FALSE(attached());
    EXPECT_DOUBLE_EQ(toast->y, Notification::kRestY);
    game.advance(3000);
    EXPECT_DOUBLE_EQ(toast->y, Notification::kRestY) << "no slide of the old message runs on";
}

TEST_F(ToastTest, TheSameTextKeepsItsPictureAndSlidesInAgain) {
    toast->animateIn("Same");
    px::DisplayObject* snap = toast->findPath("txt/snap");
    ASSERT_NE(snap, nullptr);
    // A weak reference does not keep the snapshot alive, so it expires when the picture is
    // destroyed and tells a reused picture from a rebuilt one.
    const std::weak_ptr<void> first = snap->lifetime();
    game.advance(1000);
    ASSERT_DOUBLE_EQ(toast->y, Notification::kRestY);
    toast->animateIn("Same");
    EXPECT_FALSE(first.expired()) << "the existing snapshot stays";
    EXPECT_DOUBLE_EQ(toast->y, hiddenY());
    game.advance(500);
    EXPECT_DOUBLE_EQ(toast->y, Notification::kRestY);

    toast->animateIn("Other");
    EXPECT_TRUE(first.expired()) << "a new text takes a new picture";
}

TEST_F(ToastTest, LaidOutAcrossTheTopWithItsTextShownAsAPicture) {
    toast->animateIn("Daily hint received!");
    game.advance(600);
    px::DisplayObject* bg = toast->findPath("BG");
    px::DisplayObject* field = toast->findPath("txt/txt");
    px::DisplayObject* snap = toast->findPath("txt/snap");
    ASSERT_TRUE(bg && field && snap);
    EXPECT_DOUBLE_EQ(bg->width(), context.visibleWidth());
    EXPECT_FALSE(field->visible) << "the live field stays hidden";
    EXPECT_TRUE(snap->visible);
    // The text sits inside the part of the strip that is on screen.
    px::Rect strip = bg->getBounds(&shell), text = snap->getBounds(&shell);
    EXPECT_GE(text.y, 0);
    EXPECT_LE(text.bottom(), strip.bottom());
    EXPECT_NEAR(text.x + text.w / 2, context.visibleWidth() / 2.0, 1.0);
}

TEST_F(ToastTest, TheBackKeyDoesNothingWhileTheToastIsOnTop) {
    toast->animateIn("Wait", 1);
    // With the delay of 1 s the slide-in runs from 1000 to 1500, the hold to 3500 and the
    // slide-out to 4000, so one moment falls into each phase.
    for (double at : {500.0, 1200.0, 2000.0, 3700.0}) {  // waiting, in, held, out
        advanceTo(at);
        ASSERT_TRUE(attached()) << at;
        game.runtime().stage().backKey();
        EXPECT_FALSE(screens.get<ExitScreen>(ScreenId::Exit).isOpen()) << at;
        EXPECT_EQ(shell.state(), ShellState::Running) << at;
    }
    advanceTo(4001);
    EXPECT_FALSE(attached()) << "the timeline went on undisturbed";
}

}  // namespace
}  // namespace pondrix
