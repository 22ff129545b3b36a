/*
 * Runs a table of small scripts against a TaskScope, then checks that finished work does not pile
 * up in it. Each script gets a fresh World and starts delayed calls or tweens through the owner's
 * scope; the simulated clock then runs and the callbacks append to one log, so the log shows both
 * what ran and in which order. Several scripts cancel tasks or destroy the owner from inside a
 * callback, while the frame is still being worked through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/EventLoop.h"
#include "engine/TaskScope.h"
#include "engine/Tweener.h"

namespace px {
namespace {

// One owner of delayed work, as a screen or a piece is, with a record of what its tasks did.
struct Owner {
    explicit Owner(Tweener& tweens) : tasks(tweens) {}
    TaskScope tasks;
    DisplayObject box;
};

// Member order matters: the Tweener is built on the loop and the owner on the Tweener. Destruction
// goes the other way, so the scope ends while both still exist.
struct World {
    EventLoop loop;
    Tweener tweens{loop};
    std::unique_ptr<Owner> owner = std::make_unique<Owner>(tweens);
    std::string log;
    // Needs a living owner; after owner.reset() this would dereference null.
    TaskScope& tasks() { return owner->tasks; }
};

struct ScopeCase {
    const char* name;
    std::function<void(World&)> start;  ///< at 0 ms
    double runMs;                       ///< then the clock runs this long
    std::string log;                    ///< what the tasks did, in order
    bool pendingAfter;                  ///< whether the scope (if still there) has work left
};

const std::vector<ScopeCase> kScopeCases = {
    {"a delayed call runs once, on its time",
     [](World& w) { w.tasks().after(0.1, [&w] { w.log += "a"; }); }, 1000, "a", false},
    {"a tween ends on its values and calls back",
     [](World& w) {
         // The cast drops fractions, so a tween calling back at 39.9 would log 39 and fail: the
         // final value must be set before onComplete runs.
         w.tasks().to(w.owner->box, 0.5, {.x = 40}, {.onComplete = [&w] {
                          w.log += std::to_string(static_cast<int>(w.owner->box.x));
                      }});
     },
     1000, "40", false},
    {"a tween still running is pending", [](World& w) { w.tasks().to(w.owner->box, 2, {.x = 40}); },
     1000, "", true},
    {"cancelling one task leaves the others",
     [](World& w) {
         TweenId first = w.tasks().after(0.1, [&w] { w.log += "a"; });
         w.tasks().after(0.2, [&w] { w.log += "b"; });
         w.tasks().cancel(first);
     },
     1000, "b", false},
    {"a callback starts a task of its own scope",
     [](World& w) {
         w.tasks().after(0.1, [&w] {
             w.log += "a";
             w.tasks().after(0.1, [&w] { w.log += "b"; });
         });
     },
     1000, "ab", false},
    {"a callback cancels a later task of its own scope",
     [](World& w) {
         TweenId later = w.tasks().after(0.3, [&w] { w.log += "late"; });
         // The id is captured by value because the local is gone when the callback runs; the World
         // outlives the run and can be captured by reference.
         w.tasks().after(0.1, [&w, later] {
             w.log += "a";
             w.tasks().cancel(later);
         });
     },
     1000, "a", false},
    {"cancelAll from a callback ends the scope's other work, due in the same frame too",
     [](World& w) {
         w.tasks().after(0.1, [&w] {
             w.log += "a";
             w.tasks().cancelAll();
         });
         // Has the same delay as the call above but was started after it, so it is already due
         // when cancelAll runs and must still be held back.
         w.tasks().after(0.1, [&w] { w.log += "same frame"; });
         w.tasks().to(w.owner->box, 0.5, {.x = 40}, {.onComplete = [&w] { w.log += "tween"; }});
     },
     1000, "a", false},
    {"cancelAll from a tween's update",
     [](World& w) {
         // A number tween would report on many frames in half a second; a single v shows that
         // cancelAll also stops the tween whose update is running.
         w.tasks().number(0, 1, 0.5, [&w](double) {
             w.log += "v";
             w.tasks().cancelAll();
         });
         w.tasks().after(0.3, [&w] { w.log += "late"; });
     },
     1000, "v", false},
    {"the scope is busy again after a cancelAll from a callback",
     [](World& w) {
         w.tasks().after(0.1, [&w] {
             w.tasks().cancelAll();
             w.tasks().after(0.1, [&w] { w.log += "again"; });
         });
     },
     1000, "again", false},
    {"the owner destroyed in a callback: its other tasks never run",
     [](World& w) {
         w.tasks().after(0.1, [&w] {
             w.log += "a";
             w.owner.reset();
         });
         w.tasks().after(0.1, [&w] { w.log += "same frame"; });
         w.tasks().after(0.5, [&w] { w.log += "late"; });
     },
     1000, "a", false},
    {"the owner destroyed from a tween's update",
     [](World& w) {
         // The update destroys both the scope and the box being tweened, so nothing may touch
         // either once the callback returns.
         w.tasks().to(w.owner->box, 0.5, {.x = 40}, {.onUpdate = [&w] {
                          w.log += "u";
                          w.owner.reset();
                      }});
     },
     1000, "u", false},
    {"a scope destroyed with pending tasks: none of them runs",
     [](World& w) {
         w.tasks().after(0.1, [&w] { w.log += "a"; });
         w.tasks().to(w.owner->box, 0.5, {.x = 40}, {.onComplete = [&w] { w.log += "tween"; }});
         w.owner.reset();
     },
     1000, "", false},
    {"cancelling an id of another scope does nothing",
     [](World& w) {
         // Started on the Tweener directly, so the scope does not hold this id and neither cancel
         // nor cancelAll may reach it.
         TweenId foreign = w.tweens.delayedCall(0.1, [&w] { w.log += "other"; });
         w.tasks().cancel(foreign);
         w.tasks().cancelAll();
     },
     1000, "other", false},
};

TEST(TaskScope, RunsAndEndsItsOwnersWork) {
    for (const ScopeCase& c : kScopeCases) {
        SCOPED_TRACE(c.name);
        World w;
        c.start(w);
        w.loop.advance(c.runMs);
        EXPECT_EQ(w.log, c.log);
        if (w.owner) {
            EXPECT_EQ(w.tasks().pending(), c.pendingAfter);
        }
    }
}

// Each round adds two tasks of no length and advances 20 ms, longer than a frame, so both finish
// before the next round. After 2000 tasks the scope may hold at most 32 entries, which leaves room
// for dropping finished ones in batches.
TEST(TaskScope, FinishedTasksDoNotGather) {
    World w;
    int ran = 0;
    for (int i = 0; i < 1000; ++i) {
        w.tasks().after(0, [&] { ++ran; });
        w.tasks().to(w.owner->box, 0, {.x = static_cast<double>(i)});
        w.loop.advance(20);
    }
    EXPECT_EQ(ran, 1000);
    EXPECT_FALSE(w.tasks().pending());
    EXPECT_LE(w.tasks().held(), 32u);
}

}  // namespace
}  // namespace px
