/*
 * Checks the easing curves, the tweens and the glides against values worked out by hand. A Tweener
 * hangs on an EventLoop whose clock the tests move themselves, so each result belongs to a known
 * frame. The easing table is used twice, first on the bare curve and then on a property moved by a
 * tween. Further tests kill, chain or destroy things from callbacks in the middle of a frame, and
 * the glide tests record a whole run and examine its path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Easing.h"
#include "engine/FrameRate.h"
#include "engine/GlidePath.h"
#include "engine/Tweener.h"

namespace px {
namespace {

// Something with a drawing of 100 x 50, so that width and height mean something.
class Box : public DisplayObject {
public:
    Rect contentBounds() const override { return {0, 0, 100, 50}; }
};

// The Tweener is built on the loop and so is declared after it. The box goes first on destruction,
// possibly with tweens of it still unfinished.
class TweenerTest : public ::testing::Test {
protected:
    // Runs 60 frames a second until the clock reaches ms.
    void runTo(double ms) { loop.advance(ms - loop.now()); }
    void nextFrame() { loop.frame(loop.now() + kFrameMs); }

    EventLoop loop;
    Tweener tweener{loop};
    Box box;
};

struct EaseCase {
    Ease curve;
    double t;
    double expected;
};

// Values worked out by hand from each curve's formula.
const std::vector<EaseCase> kEaseCases = {
    {Ease::Linear, 0.25, 0.25},
    {Ease::EaseOutExpo, 0.5, 0.96875},    // 1 - 2^-5
    {Ease::EaseOutExpo, 0.1, 0.5},        // 1 - 2^-1
    {Ease::EaseOutBack, 0.5, 1.0876975},  // past the end on the way
    {Ease::EaseOutBack, 0.25, 0.8174096875},
    {Ease::EaseInBack, 0.5, -0.0876975},  // backs up before it goes
    {Ease::EaseInBack, 0.9, 0.59117202},
    {Ease::EaseInOutQuad, 0.25, 0.125},
    {Ease::EaseInOutQuad, 0.75, 0.875},
    {Ease::EaseOutQuint, 0.5, 0.96875},  // 1 - 2^-5
    {Ease::EaseOutQuint, 0.2, 0.67232},
};

// The ends are compared exactly because a tween has to land on its target. EaseOutExpo shows why
// they need care: its formula 1 - 2^(-10t) gives about 0.999 at t = 1, not 1. Progress outside 0
// to 1 takes the nearer end, and NaN counts as the start.
TEST(Easing, CurvesGiveTheirValuesAndClampProgress) {
    for (const auto& c : kEaseCases) {
        SCOPED_TRACE(::testing::Message() << "curve " << static_cast<int>(c.curve) << " t " << c.t);
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-6);
        EXPECT_EQ(ease(c.curve, 0), 0);
        EXPECT_EQ(ease(c.curve, 1), 1);
        EXPECT_EQ(ease(c.curve, -0.5), 0);
        EXPECT_EQ(ease(c.curve, 1.5), 1);
        EXPECT_EQ(ease(c.curve, std::nan("")), 0);
    }
}

TEST_F(TweenerTest, PropertyFollowsItsCurveOverTime) {
    for (const auto& c : kEaseCases) {
        SCOPED_TRACE(::testing::Message() << "curve " << static_cast<int>(c.curve) << " t " << c.t);
        box.x = 0;
        double startMs = loop.now();
        tweener.to(box, 1.0, {.x = 100}, {.ease = c.curve});
        // The times in the table fall on whole frames at 60 a second, such as frame 15 for 0.25 s
        // and frame 54 for 0.9 s, so the curve is sampled at the very progress listed.
        runTo(startMs + c.t * 1000);
        EXPECT_NEAR(box.x, 100 * c.expected, 1e-6);
        runTo(startMs + 1000);
        EXPECT_EQ(box.x, 100);
        EXPECT_FALSE(tweener.isTweening(box));
    }
}

TEST_F(TweenerTest, DefaultCurveIsEaseOutExpo) {
    tweener.to(box, 1.0, {.alpha = 0});
    runTo(100);
    // A tenth of the way EaseOutExpo has covered half the distance, so alpha has gone from 1 to
    // 0.5; a linear tween would still show 0.9.
    EXPECT_NEAR(box.alpha, 0.5, 1e-9);
}

TEST_F(TweenerTest, DelayedTweenStartsFromTheValueAtItsRealStart) {
    // The second tween is queued behind the first on the same property; both stay alive.
    TweenId first = tweener.to(box, 0.5, {.x = 100}, {.ease = Ease::Linear});
    // Its start value has to be read when the delay ends, at 500 ms, where x is 100. Read at this
    // call it would be 0, and x would jump to 0 instead of passing 50 at 750 ms.
    TweenId second = tweener.to(box, 0.5, {.x = 0}, {.delay = 0.5, .ease = Ease::Linear});
    runTo(250);
    EXPECT_NEAR(box.x, 50, 1e-9);
    EXPECT_TRUE(tweener.active(first));
    EXPECT_TRUE(tweener.active(second));
    runTo(500);
    EXPECT_EQ(box.x, 100);
    EXPECT_FALSE(tweener.active(first));
    runTo(750);
    EXPECT_NEAR(box.x, 50, 1e-9);
    runTo(1000);
    EXPECT_EQ(box.x, 0);
    EXPECT_FALSE(tweener.active(second));
}

TEST_F(TweenerTest, CompletesOnceAtTheFirstFrameItsTimeHasCome) {
    struct Case {
        double delay, duration, completesAtMs;
    };
    // Even with no delay and no duration, completion waits for a frame and does not happen inside
    // the call. A delay of 10 ms has passed by the first frame, at about 16.7 ms, so it completes
    // there too.
    const std::vector<Case> cases = {
        {0, 0, kFrameMs}, {0, 0.5, 500}, {0.25, 0, 250}, {0.1, 0.5, 600}, {0.01, 0, kFrameMs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " duration " << c.duration);
        EventLoop clock;
        Tweener tw(clock);
        Box target;
        std::vector<double> doneAt;
        std::vector<double> valueAtDone;
        // Both properties must already hold their final values when onComplete runs, since callers
        // may read them there.
        tw.to(target, c.duration, {.x = 40, .alpha = 0.5}, {.delay = c.delay, .onComplete = [&] {
                                                                doneAt.push_back(clock.now());
                                                                valueAtDone.push_back(target.x);
                                                                EXPECT_EQ(target.alpha, 0.5);
                                                            }});
        clock.advance(2000);
        ASSERT_EQ(doneAt.size(), 1u);
        EXPECT_NEAR(doneAt[0], c.completesAtMs, 1e-6);
        EXPECT_EQ(valueAtDone[0], 40);
    }
}

TEST_F(TweenerTest, NumberTweenReportsEveryFrameAndEndsExactly) {
    std::vector<double> values;
    int updates = 0, completions = 0;
    double lastValueAtCompletion = 0;
    tweener.number(0.1, 0.7, 0.3, [&](double v) { values.push_back(v); },
                   {.ease = Ease::EaseInOutQuad,
                    .onComplete =
                        [&] {
                            ++completions;
                            // Reading the last value here relies on the value being reported
                            // before onComplete in the final frame.
                            lastValueAtCompletion = values.back();
                        },
                    .onUpdate = [&] { ++updates; }});
    runTo(1000);
    ASSERT_EQ(values.size(), 18u);  // 0.3 s at 60 frames a second
    EXPECT_EQ(updates, 18);
    EXPECT_EQ(completions, 1);
    // Compared exactly: the end must be the number given, not 0.1 + 0.6 with its rounding.
    EXPECT_EQ(lastValueAtCompletion, 0.7);
    // Index 8 is the ninth frame, at 9 / 60 s = 150 ms. The curve is at one half there, so the
    // value is 0.4.
    EXPECT_NEAR(values[8], 0.1 + 0.6 * 0.5, 1e-9);  // half way at 150 ms
}

// Sizes change by way of the scales on a drawing of 100 x 50. Half way, the width is 200, a scale
// of 2, and the height 37.5, a scale of 0.75.
TEST_F(TweenerTest, WidthAndHeightTweenThroughTheScales) {
    tweener.to(box, 1.0, {.width = 300, .height = 25}, {.ease = Ease::Linear});
    runTo(500);
    EXPECT_NEAR(box.width(), 200, 1e-9);
    EXPECT_NEAR(box.scaleX, 2, 1e-9);
    EXPECT_NEAR(box.scaleY, 0.75, 1e-9);
    runTo(1000);
    EXPECT_NEAR(box.scaleX, 3, 1e-12);
    EXPECT_NEAR(box.height(), 25, 1e-12);
}

TEST_F(TweenerTest, FromShowsTheGivenValuesAtOnceAndReturnsToTheCurrentOnes) {
    // An overlay's entrance: in from above and transparent, after a short delay, overshooting.
    box.y = 200;
    double highest = 0;
    tweener.from(box, 0.5, {.y = 100, .alpha = 0},
                 {.delay = 0.1, .ease = Ease::EaseOutBack, .onUpdate = [&] {
                      highest = std::max(highest, box.y);
                  }});
    // The given values show before any frame has run and stay through the delay; otherwise the
    // overlay would flash at its resting place first.
    EXPECT_EQ(box.y, 100);
    EXPECT_EQ(box.alpha, 0);
    runTo(100);
    EXPECT_EQ(box.y, 100);
    runTo(600);
    EXPECT_EQ(box.y, 200);
    EXPECT_EQ(box.alpha, 1);
    // Half way through its curve EaseOutBack stands at about 1.088, which puts y near 208.8 on the
    // way to 200.
    EXPECT_GT(highest, 205);
}

TEST_F(TweenerTest, CompletionMayChainAnotherTweenOfTheSameObject) {
    int completions = 0;
    tweener.to(box, 0.5, {.x = 100}, {.onComplete = [&] {
                   ++completions;
                   // The new tween is added while the Tweener is working through the frame that
                   // ended the old one. It starts from x = 100 at 500 ms and must not move in that
                   // same frame.
                   tweener.to(box, 0.5, {.x = 0}, {.ease = Ease::Linear});
               }});
    runTo(500);
    EXPECT_EQ(box.x, 100);  // the new tween waits for the next frame
    EXPECT_TRUE(tweener.isTweening(box));
    runTo(750);
    EXPECT_NEAR(box.x, 50, 1e-6);
    runTo(1200);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, CallbacksMayKillTweensWhileTheFrameRuns) {
    Box other;
    int otherUpdates = 0, selfCompletions = 0, lateCompletions = 0;
    // The ids are captured by reference because the callback is written before they are assigned.
    // No frame runs until both are set.
    TweenId late = 0;
    TweenId self = 0;
    // The first tween kills itself and a tween that comes after it in the same frame.
    self = tweener.to(box, 1.0, {.x = 100},
                      {.onComplete = [&] { ++selfCompletions; },
                       .onUpdate =
                           [&] {
                               // Frames come at about 83.3 and 100 ms, so this is first true on
                               // the sixth. The other tween was started later and is updated after
                               // this one, so it has had five updates and must not get a sixth.
                               if (loop.now() > 90) {  // the frame at 100 ms
                                   tweener.kill(late);
                                   tweener.kill(self);
                               }
                           }});
    late =
        tweener.to(other, 1.0, {.x = 100},
                   {.onComplete = [&] { ++lateCompletions; }, .onUpdate = [&] { ++otherUpdates; }});
    runTo(100);
    double frozen = other.x;
    runTo(2000);
    EXPECT_EQ(otherUpdates, 5);  // the frames before 100 ms
    EXPECT_EQ(other.x, frozen);
    EXPECT_LT(box.x, 100);
    EXPECT_EQ(selfCompletions, 0);
    EXPECT_EQ(lateCompletions, 0);
    EXPECT_FALSE(tweener.active(self));
    EXPECT_FALSE(tweener.active(late));
}

TEST_F(TweenerTest, CompletionMayKillTheTweensOfItsOwnObject) {
    int completions = 0;
    tweener.to(box, 0.2, {.alpha = 0}, {.onComplete = [&] {
                   ++completions;
                   // At 200 ms this kills the finished tween, whose callback is still running,
                   // along with the longer x tween, which stays short of 100.
                   tweener.killTweensOf(box);
               }});
    tweener.to(box, 1.0, {.x = 100});
    runTo(2000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box.alpha, 0);
    EXPECT_LT(box.x, 100);
    EXPECT_FALSE(tweener.isTweening(box));
}

// Killing by object covers running tweens and those still in their delay, so y never leaves 0. A
// delayed call belongs to no object and has to survive.
TEST_F(TweenerTest, KillTweensOfLeavesOtherObjectsAndDelayedCalls) {
    Box other;
    int calls = 0;
    tweener.to(box, 0.5, {.x = 100});
    tweener.to(box, 0.5, {.y = 100}, {.delay = 1});  // still waiting when killed
    TweenId otherTween = tweener.to(other, 0.5, {.x = 100});
    TweenId call = tweener.delayedCall(0.5, [&] { ++calls; });
    runTo(100);
    double xWhenKilled = box.x;
    tweener.killTweensOf(box);
    EXPECT_FALSE(tweener.isTweening(box));
    EXPECT_TRUE(tweener.active(otherTween));
    EXPECT_TRUE(tweener.active(call));
    runTo(2000);
    EXPECT_EQ(box.x, xWhenKilled);
    EXPECT_EQ(box.y, 0);
    EXPECT_EQ(other.x, 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenerTest, DelayedCallRunsOnceAfterItsDelayAndCanBeKilled) {
    std::vector<double> ranAt;
    tweener.delayedCall(0.25, [&] { ranAt.push_back(loop.now()); });
    TweenId killed = tweener.delayedCall(0.25, [&] { ranAt.push_back(-1); });
    tweener.kill(killed);
    runTo(1000);
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_NEAR(ranAt[0], 250, 1e-6);
}

TEST_F(TweenerTest, TweenOfADestroyedObjectStopsSilently) {
    auto doomed = std::make_unique<Box>();
    int updates = 0, completions = 0;
    // Destroyed from a callback earlier in the same frame as the tween's next update.
    tweener.delayedCall(0.2, [&] { doomed.reset(); });
    TweenId id = tweener.to(*doomed, 1.0, {.x = 100, .width = 50},
                            {.onComplete = [&] { ++completions; }, .onUpdate = [&] { ++updates; }});
    runTo(2000);
    EXPECT_EQ(updates, 11);  // the frames before 200 ms
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tweener.active(id));
}

// The Tweener goes away with a tween half done while its loop keeps running, so the loop must not
// call back into it.
TEST_F(TweenerTest, TweenerDestroyedFirstLeavesTheLoopRunning) {
    auto own = std::make_unique<Tweener>(loop);
    own->to(box, 1.0, {.x = 100});
    runTo(100);
    own.reset();
    double x = box.x;
    runTo(2000);
    EXPECT_EQ(box.x, x);
}

// The figures the level list's scroller glides with.
GlideOptions scrollerGlide(double velocity, double min, double max) {
    GlideOptions o;
    o.velocity = velocity;
    o.resistance = 300;
    o.min = min;
    o.max = max;
    o.minDuration = 0.3;
    o.maxDuration = 1;
    // Above zero, a glide may pass its bound and come back; with 0 it stops on the bound.
    o.overshootTolerance = 1;
    return o;
}

// The two lists run in parallel, one entry for each reported value. A completedAt of -1 means the
// glide never completed.
struct GlideRun {
    std::vector<double> values;
    std::vector<double> times;
    int completions = 0;
    double completedAt = -1;
};

// Takes the options by value because it sets its own callbacks on them. The loop is new and starts
// at 0, so recorded times are also durations, and 5 s is longer than the glides here are allowed
// to take.
GlideRun runGlide(double start, GlideOptions options) {
    EventLoop loop;
    Tweener tweener(loop);
    GlideRun run;
    options.onValue = [&](double v) {
        run.values.push_back(v);
        run.times.push_back(loop.now());
    };
    options.onComplete = [&] {
        ++run.completions;
        run.completedAt = loop.now();
    };
    tweener.glide(start, options);
    loop.advance(5000);
    return run;
}

// Counts changes of direction: 0, 60, 20, 0 has one.
int turns(const std::vector<double>& values) {
    int n = 0, direction = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        double d = values[i] - values[i - 1];
        // Steps this small are rounding or standstill. Skipping them leaves the last real
        // direction in place for the next comparison.
        if (std::abs(d) < 1e-9) continue;
        int dir = d > 0 ? 1 : -1;
        if (direction != 0 && dir != direction) ++n;
        direction = dir;
    }
    return n;
}

TEST(Glide, ComesToRestInsideItsRangeWithTheScrollerFigures) {
    struct Case {
        const char* what;
        double start, velocity, min, max;
        double end;
        bool overshoots;  ///< passes the end before settling on it
    };
    // A glide that stays inside its range ends at start + velocity * duration / 5. For the slow
    // throw the duration is 90 / 300 = 0.3 s, so it travels 5.4 units, from -500 to -505.4.
    const std::vector<Case> cases = {
        {"fast throw inside", -500, -3000, -2000, 0, -1100, false},  // travels v * 1 s / 5
        {"slow throw inside", -500, -90, -2000, 0, -505.4, false},   // 0.3 s at the least
        {"throw past the start", -100, 2000, -2000, 0, 0, true},
        {"throw past the end", -1900, -3000, -2000, 0, -2000, true},
        {"thrown on the start", 0, 1500, -2000, 0, 0, true},
        {"released past the start", 100, 0, -2000, 0, 0, false},
        {"pushed on past the start", 100, 600, -2000, 0, 0, false},
        {"short content across", 50, -3000, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GlideRun run = runGlide(c.start, scrollerGlide(c.velocity, c.min, c.max));
        GlidePath path(c.start, scrollerGlide(c.velocity, c.min, c.max));
        ASSERT_GE(run.values.size(), 2u);
        EXPECT_EQ(run.completions, 1);
        EXPECT_NEAR(run.values.back(), c.end, 1e-9);
        EXPECT_EQ(run.completedAt, run.times.back());
        EXPECT_GE(run.completedAt, 300 - 1e-6);
        // Passing the end and returning may take longer than maxDuration, so the limit here is 2
        // s, not 1 s.
        EXPECT_LE(run.completedAt, 2000 + kFrameMs);
        // One turn is going past the end and coming back; a second would be a visible wobble.
        EXPECT_LE(turns(run.values), 1);
        EXPECT_EQ(run.values.back(), path.end());
        // It leaves at the release speed: no jump when the finger lets go.
        EXPECT_NEAR((path.valueAt(1e-5) - c.start) / 1e-5, c.velocity,
                    1 + 0.01 * std::abs(c.velocity));
        if (c.overshoots) {
            bool passed = false;
            // The product is positive when v lies beyond the end in the direction of the throw,
            // whichever way that points.
            for (double v : run.values) passed = passed || (v - c.end) * c.velocity > 1;
            EXPECT_TRUE(passed);
        } else {
            // Never past the end, seen from where it started.
            for (double v : run.values) EXPECT_GE((v - c.end) * (c.start - c.end), -1e-9);
        }
    }
}

TEST(Glide, DurationFollowsTheSpeedWithinItsLimits) {
    struct Case {
        double velocity, seconds;
    };
    // Time to stop at 300 units/s/s, kept within 0.3 s to 1 s.
    const std::vector<Case> cases = {{0, 0.3}, {60, 0.3}, {150, 0.5}, {-240, 0.8}, {3000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocity);
        GlideRun run = runGlide(-1000, scrollerGlide(c.velocity, -2000, 0));
        EXPECT_NEAR(run.completedAt, c.seconds * 1000, kFrameMs);
    }
}

// Unhindered, this throw would travel 400 units from -100 and go well past 0. No value may exceed
// the bound, and without a way back the run keeps within maxDuration.
TEST(Glide, WithoutOvershootItStopsOnTheBound) {
    GlideOptions o = scrollerGlide(2000, -2000, 0);
    o.overshootTolerance = 0;
    GlideRun run = runGlide(-100, o);
    for (double v : run.values) EXPECT_LE(v, 0);
    EXPECT_EQ(run.values.back(), 0);
    EXPECT_EQ(run.completions, 1);
    EXPECT_LE(run.completedAt, 1000 + 1e-6);
}

TEST(Glide, BadFiguresStillEndInsideTheRange) {
    struct Case {
        double start, velocity, resistance, min, max, minDuration, maxDuration;
    };
    const double nan = std::nan("");
    const double inf = INFINITY;
    // Covers NaN and infinite speeds, a NaN start, bounds in reverse order or NaN, resistance of
    // zero or less, durations of zero, and a minimum duration above the maximum. Each must still
    // complete once with finite values, since one NaN would spread into whatever is placed by it.
    const std::vector<Case> cases = {
        {0, nan, 300, -100, 0, 0.3, 1},  {0, 500, 300, 0, -100, 0.3, 1},
        {0, inf, 300, -100, 0, 0.3, 1},  {-50, 500, 0, -100, 0, 0.3, 1},
        {-50, 500, -5, -100, 0, 0, 0},   {nan, 100, 300, -100, 0, 0.3, 1},
        {-50, -500, 300, -100, 0, 2, 1}, {-50, 500, 300, nan, nan, 0.3, 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        GlideOptions o = scrollerGlide(c.velocity, c.min, c.max);
        o.resistance = c.resistance;
        o.minDuration = c.minDuration;
        o.maxDuration = c.maxDuration;
        GlideRun run = runGlide(c.start, o);
        ASSERT_FALSE(run.values.empty());
        EXPECT_EQ(run.completions, 1);
        for (double v : run.values) EXPECT_TRUE(std::isfinite(v));
        // Bounds given in reverse count as the same range, so 0 and -100 mean -100 to 0, and a NaN
        // bound counts as no limit.
        double lo = std::isnan(c.min) ? -inf : std::min(c.min, c.max);
        double hi = std::isnan(c.max) ? inf : std::max(c.min, c.max);
        EXPECT_GE(run.values.back(), lo);
        EXPECT_LE(run.values.back(), hi);
    }
}

// At 2000 units/s the glide lasts its full second, so it is still under way at 200 ms. The kill
// must silence the values and the completion alike.
TEST_F(TweenerTest, KilledGlideReportsNothingMore) {
    std::vector<double> values;
    int completions = 0;
    GlideOptions o = scrollerGlide(-2000, -2000, 0);
    o.onValue = [&](double v) { values.push_back(v); };
    o.onComplete = [&] { ++completions; };
    TweenId id = tweener.glide(-500, o);
    runTo(200);
    std::size_t seen = values.size();
    EXPECT_TRUE(tweener.active(id));
    tweener.kill(id);
    runTo(3000);
    EXPECT_EQ(values.size(), seen);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace px
