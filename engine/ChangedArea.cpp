#include "engine/ChangedArea.h"

#include <cmath>
#include <cstddef>

namespace px {

void ChangedArea::add(Rect r) {
    r = wholePixels(r).intersected(screen_);
    if (r.empty()) return;
    // A rectangle swallows every one it overlaps, until none is left to swallow.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            if (!overlap(rects_[i], r)) continue;
            r = r.united(rects_[i]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            break;
        }
    }
    rects_.push_back(r);
    // Many small pieces cost more in passes than one box costs in pixels.
    if (rects_.size() > 6) {
        Rect all;
        for (const Rect& x : rects_) all = all.united(x);
        rects_ = {all};
    }
}

bool ChangedArea::meets(const Rect& r) const {
    for (const Rect& x : rects_)
        if (overlap(x, r)) return true;
    return false;
}

bool ChangedArea::holds(const Rect& r) const {
    for (const Rect& x : rects_)
        if (x.x <= r.x && x.y <= r.y && x.right() >= r.right() && x.bottom() >= r.bottom())
            return true;
    return false;
}

Rect ChangedArea::wholePixels(const Rect& r) {
    const double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

bool ChangedArea::overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace px
