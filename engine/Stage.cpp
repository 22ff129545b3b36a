/*
 * Turns pointer input into events on display objects and runs the per-frame calls over the tree. A
 * press, move or release is hit-tested, bubbles from the object found up to just below the stage,
 * then reaches the stage listeners. A press also stores its chain of ancestors, which the next
 * release searches for a tap target. Handlers may destroy objects, so stored pointers are paired
 * with lifetime tokens, checked before each call.
 */
#include "engine/Stage.h"

#include <vector>

namespace px {

Stage::Stage() {
    name = "stage";
}

// The size is stored before the emit, so listeners read the new one.
void Stage::resize(int w, int h) {
    width_ = w;
    height_ = h;
    resize_.emit();
}

// The flag changes before delivery, so handlers of a press already see pointerPressed() as true,
// and those of a release see false.
void Stage::pointerDown(Point p) {
    pressed_ = true;
    deliver(PointerPhase::Press, p);
}

void Stage::pointerMove(Point p) {
    deliver(PointerPhase::Move, p);
}

void Stage::pointerUp(Point p) {
    pressed_ = false;
    deliver(PointerPhase::Release, p);
}

void Stage::bubble(PointerEvent ev, DisplayObject* from) {
    // Collect the chain first: a listener may detach or destroy objects of it.
    std::vector<std::weak_ptr<void>> alive;
    std::vector<DisplayObject*> chain;
    for (DisplayObject* o = from; o && o != this; o = o->parent()) {
        chain.push_back(o);
        alive.push_back(o->lifetime());
    }
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (!alive[i].expired()) chain[i]->dispatchPointer(ev);
}

void Stage::deliver(PointerPhase phase, Point p) {
    pointer_ = p;
    PointerEvent ev;
    ev.phase = phase;
    ev.stagePoint = p;
    ev.target = hitTest(p);
    if (phase == PointerPhase::Press) {
        pressChain_.clear();
        pressAlive_.clear();
        for (DisplayObject* o = ev.target; o && o != this; o = o->parent()) {
            pressChain_.push_back(o);
            pressAlive_.push_back(o->lifetime());
        }
    }
    DisplayObject* tapTarget = nullptr;
    if (phase == PointerPhase::Release) {
        // The deepest object under both the press and the release takes the tap.
        for (DisplayObject* o = ev.target; o && o != this && !tapTarget; o = o->parent()) {
            // Pressing a button's label and releasing on its background taps the button, the first
            // object found in both chains.
            for (std::size_t i = 0; i < pressChain_.size(); ++i) {
                if (pressChain_[i] == o && !pressAlive_[i].expired()) {
                    tapTarget = o;
                    break;
                }
            }
        }
        pressChain_.clear();
        pressAlive_.clear();
    }
    // Release handlers run before the tap and may destroy its target, so it is watched from here.
    std::weak_ptr<void> tapAlive = tapTarget ? tapTarget->lifetime() : std::weak_ptr<void>{};
    bubble(ev, ev.target);
    ev.currentTarget = this;
    stagePointer_.emit(ev);
    if (tapTarget && !tapAlive.expired()) {
        PointerEvent tapEv = ev;
        tapEv.phase = PointerPhase::Tap;
        tapEv.target = tapTarget;
        bubble(tapEv, tapTarget);
    }
}

void Stage::tap(DisplayObject& obj) {
    PointerEvent ev;
    ev.phase = PointerPhase::Tap;
    ev.target = &obj;
    Rect b = obj.getBounds(nullptr);
    ev.stagePoint = {b.x + b.w / 2, b.y + b.h / 2};
    bubble(ev, &obj);
}

void Stage::enterFrameAll(double dtMs) {
    std::vector<DisplayObject*> order;
    std::vector<std::weak_ptr<void>> alive;
    std::vector<DisplayObject*> todo{this};
    while (!todo.empty()) {
        DisplayObject* o = todo.back();
        todo.pop_back();
        // Most objects have nothing to do each frame; only the others are called (and watched,
        // in case an earlier call destroys them).
        if (!o->framesUnused()) {
            order.push_back(o);
            alive.push_back(o->lifetime());
        }
        const auto& kids = o->children();
        // Pushed in reverse because the last one in is popped first: children A, B go in as B, A,
        // so A's whole subtree precedes B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back(*it);
    }
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!alive[i].expired()) order[i]->enterFrame(dtMs);
}

}  // namespace px
