/*
 * Turns requests to open and close screens into a queue and works it off while no handler is
 * running. The four request methods push onto queue_; apply then runs at once, or, if a handler is
 * active, when handle reaches the end of the outermost one. perform carries out a single request
 * by calling open and close on the screens themselves.
 */
#include "shell/ScreenStack.h"

#include "engine/DisplayObject.h"
#include "shell/Screen.h"

namespace pondrix {

ScreenStack::ScreenStack(px::DisplayObject& layer) : layer_(layer) {}

ScreenStack::~ScreenStack() {
    // The last made goes first, so no screen outlives one made before it.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) it->screen.reset();
}

void ScreenStack::add(ScreenId id, std::string name, Maker make) {
    entries_.push_back({id, std::move(name), std::move(make), nullptr});
}

Screen& ScreenStack::create(std::size_t index) {
    Entry& e = entries_.at(index);
    if (!e.screen) {
        e.screen = e.make();
        // The name and id are set only after the maker returns, so a screen's constructor cannot
        // rely on them.
        e.screen->name = e.name;
        e.screen->id_ = e.id;
    }
    return *e.screen;
}

ScreenStack::Entry* ScreenStack::entry(ScreenId id) {
    for (Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

Screen* ScreenStack::find(ScreenId id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return e.screen.get();
    return nullptr;
}

std::vector<Screen*> ScreenStack::screens() const {
    std::vector<Screen*> out;
    for (const Entry& e : entries_)
        if (e.screen) out.push_back(e.screen.get());
    return out;
}

Screen* ScreenStack::top() const {
    // Children are drawn from first to last, so the search runs backwards from the front; children
    // that are not screens of this stack are passed over.
    for (std::size_t i = layer_.numChildren(); i-- > 0;) {
        px::DisplayObject* child = layer_.childAt(i);
        for (const Entry& e : entries_)
            if (e.screen.get() == child) return e.screen.get();
    }
    return nullptr;
}

void ScreenStack::open(ScreenId id) {
    request(Kind::Open, id);
}
void ScreenStack::openOver(ScreenId id) {
    request(Kind::OpenOver, id);
}
void ScreenStack::close(ScreenId id) {
    request(Kind::Close, id);
}
void ScreenStack::replace(ScreenId id) {
    request(Kind::Replace, id);
}

void ScreenStack::request(Kind kind, ScreenId id) {
    queue_.push_back({kind, id});
    if (handling_ == 0) apply();
}

void ScreenStack::handle(const std::function<void()>& handler) {
    ++handling_;
    // A throwing handler is a bug elsewhere; the count must still come back down.
    struct Leave {
        int& n;
        ~Leave() { --n; }
    } leave{handling_};
    handler();
    // Only the outermost handler applies the queue. The count drops to 0 meanwhile, so a handler
    // run by a screen being opened counts as outermost too, and rises again so that Leave brings
    // it back to 0.
    if (handling_ == 1) {
        --handling_;
        apply();
        ++handling_;
    }
}

void ScreenStack::apply() {
    // Requests made while one is applied join the queue and run after it, in order.
    if (applying_) return;
    applying_ = true;
    // Indexing and copying matter here: perform can push further requests, which may reallocate
    // queue_ and would invalidate iterators and references.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        Request r = queue_[i];
        perform(r);
    }
    const bool changed = !queue_.empty();
    queue_.clear();
    applying_ = false;
    // Emitted after the queue is empty and applying_ is down, so a listener may make requests of
    // its own and have them applied straight away.
    if (changed) changed_.emit();
}

void ScreenStack::perform(const Request& r) {
    Entry* e = entry(r.id);
    if (!e || !e->screen) return;  // not made yet: nothing to open or close
    Screen& target = *e->screen;
    switch (r.kind) {
        case Kind::Open:
            for (Screen* s : screens())
                if (s != &target && s->isOpen() && !s->isOverlay()) s->close();
            target.open();
            break;
        case Kind::OpenOver:
            target.open();
            break;
        case Kind::Close:
            if (target.isOpen()) target.close();
            break;
        case Kind::Replace:
            if (Screen* t = top(); t && t != &target) t->close();
            target.open();
            break;
    }
}

void ScreenStack::backKey() {
    if (layer_.numChildren() == 0) return;
    auto* screen = dynamic_cast<Screen*>(layer_.childAt(layer_.numChildren() - 1));
    if (screen) handle([screen] { screen->backKey(); });
}

}  // namespace pondrix
