#include "engine/Stage.h"

#include <vector>

namespace px {

Stage::Stage() { name = "stage"; }

void Stage::resize(int w, int h) {
    width_ = w;
    height_ = h;
    resize_.emit();
}

void Stage::pointerDown(Point p) {
    pressed_ = true;
    deliver(PointerPhase::Press, p);
}

void Stage::pointerMove(Point p) { deliver(PointerPhase::Move, p); }

void Stage::pointerUp(Point p) {
    pressed_ = false;
    deliver(PointerPhase::Release, p);
}

void Stage::deliver(PointerPhase phase, Point p) {
    pointer_ = p;
    PointerEvent ev;
    ev.phase = phase;
    ev.stagePoint = p;
    ev.target = hitTest(p);
    // Collect the chain first: a listener may detach objects of it while the event bubbles.
    std::vector<std::weak_ptr<void>> alive;
    std::vector<DisplayObject*> chain;
    for (DisplayObject* o = ev.target; o && o != this; o = o->parent()) {
        chain.push_back(o);
        alive.push_back(o->lifetime());
    }
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (!alive[i].expired()) chain[i]->dispatchPointer(ev);
    ev.currentTarget = this;
    stagePointer_.emit(ev);
}

void Stage::enterFrameAll(double dtMs) {
    std::vector<DisplayObject*> order;
    std::vector<std::weak_ptr<void>> alive;
    std::vector<DisplayObject*> todo{this};
    while (!todo.empty()) {
        DisplayObject* o = todo.back();
        todo.pop_back();
        order.push_back(o);
        alive.push_back(o->lifetime());
        const auto& kids = o->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back(*it);
    }
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!alive[i].expired()) order[i]->enterFrame(dtMs);
}

}  // namespace px
