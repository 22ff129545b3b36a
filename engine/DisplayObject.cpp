/*
 * Keeps a tree of drawable objects and walks it to draw, measure and find what lies under a touch.
 * Links and ownership are separate lists: children_ sets the drawing order, while owned_ only
 * decides who destroys an object. Drawing goes down from the parent, each object deriving its
 * transform from the one handed to it, whereas bounds and hit tests climb to the root to build
 * theirs. Changes of parent compare the stage before and after, and tell the subtree when it
 * entered or left. Masks are counted on the object used as one, and the drawing and touch walks
 * skip such children.
 */
#include "engine/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

namespace px {

namespace {
std::size_t liveObjects = 0;  // one thread makes and drops every object
}  // namespace

DisplayObject::DisplayObject() {
    ++liveObjects;
}

std::size_t DisplayObject::liveCount() {
    return liveObjects;
}

// Counting starts at 1, so a number from here never equals the 0 that drawnVersion() returns by
// default.
std::uint64_t DisplayObject::nextDrawnVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

// Positions are compared exactly, so the smallest move counts as a change. The clip matters only
// when both parts are clipped; an unclipped part may carry any leftover rectangle there.
bool DrawnPart::sameAs(const DrawnPart& o) const {
    auto same = [](const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    return object == o.object && same(drawn, o.drawn) && clipped == o.clipped &&
           (!clipped || same(clip, o.clip)) && version == o.version && alpha == o.alpha &&
           exact == o.exact;
}

// Walks in the order render() does, the object before its children and the children bottom first,
// so later entries in out lie on top. Skipped objects add nothing, nor do their descendants.
void DisplayObject::collectDrawn(Renderer& renderer, const Transform& parentTransform,
                                 const Rect& clip, bool clipped, std::vector<DrawnPart>& out) {
    if (!visible || alpha <= 0) return;
    const Transform t = parentTransform.child(x, y, scaleX, scaleY, alpha);
    Rect within = clip;
    bool masked = clipped;
    if (mask_) {
        const Rect m = mask_->getBounds(nullptr);
        const Rect whole{std::floor(m.x), std::floor(m.y), std::ceil(m.w), std::ceil(m.h)};
        within = clipped ? within.intersected(whole) : whole;
        masked = true;
    }
    // Must come before drawnRect, drawnVersion and drawnTexture, which describe the picture this
    // call may renew.
    prepareContent(renderer, t);
    const Rect r = drawnRect(t);
    if (!r.empty()) {
        DrawnPart part;
        part.object = this;
        part.transform = t;
        const double l = std::floor(r.x), tp = std::floor(r.y);
        // Rounded outwards, with one spare pixel at the right and bottom: a picture from 10.4 to
        // 15.6 gives left 10 and width 16 + 1 - 10 = 7.
        part.rect = {l, tp, std::ceil(r.right()) + 1 - l, std::ceil(r.bottom()) + 1 - tp};
        part.drawn = r;
        part.clip = within;
        part.clipped = masked;
        part.version = drawnVersion();
        part.alpha = t.alpha;
        const Texture* tex = drawnTexture();
        // The sizes come from multiplied scales, so a difference below a millionth of a pixel
        // still counts as unscaled.
        part.exact = tex && std::abs(r.w - tex->pixelWidth()) < 1e-6 &&
                     std::abs(r.h - tex->pixelHeight()) < 1e-6;
        part.opaque = part.exact && tex->opaque() && t.alpha >= 1;
        out.push_back(part);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i];
        if (c->maskUsers_ > 0) continue;
        c->collectDrawn(renderer, t, within, masked, out);
    }
}

DisplayObject::~DisplayObject() {
    --liveObjects;
    // Lowers the mask's user count, which is why the mask must still exist here.
    setMask(nullptr);
    // Owned children go first (their destructors unlink them), then the borrowed ones are
    // released so they never point back at a dead parent.
    owned_.clear();
    for (DisplayObject* c : children_) c->parent_ = nullptr;
    children_.clear();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
}

double DisplayObject::width() const {
    return localBounds().w * std::abs(scaleX);
}
double DisplayObject::height() const {
    return localBounds().h * std::abs(scaleY);
}

void DisplayObject::setWidth(double w) {
    double local = localBounds().w;
    // For local bounds 50 wide, asking for 100 gives a scale of 2. Zero width is left alone, as no
    // scale could widen it.
    if (local > 0) scaleX = w / local;
}

void DisplayObject::setHeight(double h) {
    double local = localBounds().h;
    if (local > 0) scaleY = h / local;
}

DisplayObject& DisplayObject::addChild(DisplayObject& child) {
    // A child already here is taken out before it is put back, so the top index is one less: with
    // 4 children it is 3.
    return addChildAt(child, child.parent_ == this ? children_.size() - 1 : children_.size());
}

DisplayObject& DisplayObject::addChildAt(DisplayObject& child, std::size_t index) {
    if (&child == this || child.contains(this)) return child;  // a cycle would never end
    // Read before the links change, since stage() follows them.
    bool wasOnStage = child.stage() != nullptr;
    if (child.parent_) {
        auto& siblings = child.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &child), siblings.end());
    }
    child.parent_ = this;
    // Clamped only after the removal above, which may have shortened this very list.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), &child);
    // A move between two parents on the stage stays silent, so the subtree keeps its pictures.
    if (wasOnStage != (child.stage() != nullptr)) child.notifyStage();
    return child;
}

void DisplayObject::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    bool wasOnStage = child.stage() != nullptr;
    children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
    child.parent_ = nullptr;
    if (wasOnStage) child.notifyStage();
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

// The index counts in the list without child: in A, B, C, moving A to 1 gives B, A, C. The parent
// stays the same, so no stage notice is needed.
void DisplayObject::setChildIndex(DisplayObject& child, std::size_t index) {
    if (child.parent_ != this) return;
    children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), &child);
}

int DisplayObject::childIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i] == &child) return static_cast<int>(i);
    return -1;
}

DisplayObject* DisplayObject::getChildByName(const std::string& childName) const {
    for (DisplayObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

// Empty names are skipped, so "a//b" and "/a/b" both find what "a/b" finds, and an empty path
// gives this object itself. A name not found ends the walk with null.
DisplayObject* DisplayObject::findPath(const std::string& path) const {
    const DisplayObject* at = this;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) at = at->getChildByName(path.substr(start, end - start));
        start = end + 1;
    }
    return const_cast<DisplayObject*>(at);
}

bool DisplayObject::contains(const DisplayObject* other) const {
    for (const DisplayObject* p = other; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

void DisplayObject::destroyOwned(DisplayObject& child) {
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->get() == &child) {
            // Moved out before the erase, so owned_ is already in order when the child's
            // destructor runs.
            std::unique_ptr<DisplayObject> doomed = std::move(*it);
            owned_.erase(it);
            return;  // doomed's destructor detaches it
        }
    }
}

std::unique_ptr<DisplayObject> DisplayObject::disown(DisplayObject& child) {
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->get() == &child) {
            std::unique_ptr<DisplayObject> taken = std::move(*it);
            owned_.erase(it);
            taken->removeFromParent();
            return taken;
        }
    }
    return nullptr;
}

void DisplayObject::destroyAllOwned() {
    std::vector<std::unique_ptr<DisplayObject>> doomed;
    // The list is emptied first: an object made by a stageChanged() below lands in the fresh
    // owned_ and survives. The old ones die when doomed goes out of scope, after the unlinking.
    doomed.swap(owned_);
    // Detached in one pass: one by one, every removal would scan the children left.
    std::vector<const DisplayObject*> gone;
    gone.reserve(doomed.size());
    for (const auto& d : doomed) gone.push_back(d.get());
    std::sort(gone.begin(), gone.end());
    const bool onStage = stage() != nullptr;
    std::erase_if(children_, [&gone](const DisplayObject* c) {
        return std::binary_search(gone.begin(), gone.end(), c);
    });
    for (const auto& d : doomed) {
        // An owned object may be attached elsewhere or nowhere; its own destructor unlinks it from
        // another parent.
        if (d->parent_ != this) continue;
        d->parent_ = nullptr;
        if (onStage) d->notifyStage();
    }
}

// Measured anew on each call by walking the visible subtree. Children used as masks count too, and
// this object's own mask does not cut the result.
Rect DisplayObject::localBounds() const {
    Rect r = contentBounds();
    for (const DisplayObject* c : children_) {
        if (!c->visible) continue;
        Rect cb = c->localBounds();
        // An empty rectangle would otherwise pull the union towards the child's position.
        if (cb.empty()) continue;
        Transform t = Transform{}.child(c->x, c->y, c->scaleX, c->scaleY, 1);
        r = r.united(t.apply(cb));
    }
    return r;
}

Transform DisplayObject::globalTransform() const {
    if (!parent_) return Transform{}.child(x, y, scaleX, scaleY, alpha);
    return parent_->globalTransform().child(x, y, scaleX, scaleY, alpha);
}

Rect DisplayObject::getBounds(const DisplayObject* target) const {
    Rect local = localBounds();
    Rect global = globalTransform().apply(local);
    if (!target) return global;
    Transform tt = target->globalTransform();
    Point a = tt.invert({global.x, global.y});
    Point b = tt.invert({global.right(), global.bottom()});
    // A negative scale in target swaps the two corners, hence the minimum and the absolute size.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Point DisplayObject::localToGlobal(Point p) const {
    return globalTransform().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return globalTransform().invert(p);
}

// Looks at visibility alone: an object with alpha 0 still counts.
bool DisplayObject::onStage() const {
    for (const DisplayObject* p = this; p; p = p->parent_) {
        if (!p->visible) return false;
        if (!p->parent_) return dynamic_cast<const Stage*>(p) != nullptr;
    }
    return false;
}

// A count rather than a flag, because several objects may share one mask; it stops being one when
// the last lets go. Setting the same mask again lowers and raises the count, leaving it unchanged.
void DisplayObject::setMask(DisplayObject* m) {
    if (mask_) mask_->maskUsers_--;
    mask_ = m;
    if (mask_) mask_->maskUsers_++;
}

bool DisplayObject::hitTestContent(Point local) const {
    return contentBounds().contains(local);
}

// Searches from the top down: the last child first, and this object's own content after its
// children, since it is drawn beneath them. Alpha is not consulted, so a transparent object can
// still be hit.
DisplayObject* DisplayObject::hitTest(Point stagePoint) {
    if (!visible) return nullptr;
    if (mask_ && !mask_->getBounds(nullptr).contains(stagePoint)) return nullptr;
    if (mouseChildren) {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if ((*it)->maskUsers_ > 0) continue;
            if (DisplayObject* hit = (*it)->hitTest(stagePoint)) return hit;
        }
    } else if (mouseEnabled) {
        // Descendants refuse touches, so the whole subtree answers as this object.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if ((*it)->maskUsers_ == 0 && (*it)->covers(stagePoint)) return this;
        }
    }
    if (mouseEnabled && hitTestContent(globalToLocal(stagePoint))) return this;
    return nullptr;
}

bool DisplayObject::covers(Point stagePoint) const {
    if (!visible) return false;
    if (mask_ && !mask_->getBounds(nullptr).contains(stagePoint)) return false;
    for (const DisplayObject* c : children_)
        if (c->maskUsers_ == 0 && c->covers(stagePoint)) return true;
    return hitTestContent(globalToLocal(stagePoint));
}

// The event is taken by value, so setting currentTarget leaves the caller's copy as it was.
void DisplayObject::dispatchPointer(PointerEvent event) {
    event.currentTarget = this;
    pointer_.emit(event);
}

void DisplayObject::render(Renderer& renderer, const Transform& parentTransform) {
    if (!visible || alpha <= 0) return;
    drawSubtree(renderer, parentTransform.child(x, y, scaleX, scaleY, alpha));
}

void DisplayObject::drawSubtree(Renderer& renderer, const Transform& t) {
    // Only masked objects touch the clip: setting it costs a renderer call per object.
    if (mask_) renderer.pushClip(mask_->getBounds(nullptr), true);
    drawContent(renderer, t);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i];
        if (c->maskUsers_ > 0) continue;
        c->render(renderer, t);
    }
    // Pairs with the pushClip above, so mask_ must not be set or cleared while the subtree draws.
    if (mask_) renderer.popClip();
}

// Skips the children that drawing would skip, but ignores this object's own visibility and alpha,
// as drawSubtree does.
void DisplayObject::prepareSubtree(Renderer& renderer, const Transform& own) {
    prepareContent(renderer, own);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i];
        if (c->maskUsers_ > 0 || !c->visible || c->alpha <= 0) continue;
        c->prepareSubtree(renderer, own.child(c->x, c->y, c->scaleX, c->scaleY, c->alpha));
    }
}

// Hidden children and masks are included, unlike in the drawing walks.
void DisplayObject::releasePictures() {
    releaseOwnPicture();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->releasePictures();
}

// Call it after parent_ has changed: stage() must already give the new answer.
void DisplayObject::notifyStage() {
    // Off the stage nothing is drawn: pictures that can be made again wait until it returns.
    if (!stage()) releaseOwnPicture();
    stageChanged();
    // stageChanged() may add children; an index stays valid when the vector grows, where an
    // iterator might not.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->notifyStage();
}

}  // namespace px
