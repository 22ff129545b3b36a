#pragma once
// The drag scroller: a tall clip follows one finger up and down inside a clipping area,
// resists beyond its ends and glides on after the finger is lifted, coming to rest inside its
// bounds.

#include <functional>

#include "engine/Geometry.h"
#include "engine/Signal.h"
#include "engine/TaskScope.h"

namespace px {
class DisplayObject;
class EventLoop;
class Stage;
struct PointerEvent;
}  // namespace px

namespace pondrix {

class ScrollContent;

/// Scrolls content vertically inside mask. Content and mask share one parent (the holder's
/// space, in which all figures are given); the mask is drawn from its own origin at scale 1.
/// The stage, loop, tweener, content and mask must all outlive the scroller; the scroller
/// clears the content's mask when it goes.
class MobileScroller {
public:
    /// Clips content by mask from now on and takes the mask's rectangle as the bounds.
    MobileScroller(px::Stage& stage, px::EventLoop& loop, px::Tweener& tweens,
                   ScrollContent& content, px::DisplayObject& mask);
    ~MobileScroller();
    MobileScroller(const MobileScroller&) = delete;
    MobileScroller& operator=(const MobileScroller&) = delete;

    /// Starts taking presses anywhere on the stage.
    void enableScroller();
    /// Stops taking presses; a drag under way ends as on a release. A glide already running
    /// finishes on its own and clears the moving flag.
    void disableScroller();
    /// Ends a running glide where it is and clears the moving flags, as its end would.
    void stop();

    /// Whether the scroller takes presses.
    bool enabled() const { return enable_; }
    /// The scroller's own moving flag (the content carries its own copy).
    bool isMoving() const { return isMoving_; }
    /// Whether the content is gliding after a release.
    bool gliding() const;
    /// The mask's rectangle at construction; its top and height are used.
    const px::Rect& bounds() const { return bounds_; }

    /// Called after every drag step and on every update of the glide, so the holder can hide
    /// what is far out of view.
    std::function<void()> onScrollerMove;

    /// The glide's resistance, in units per second per second.
    static constexpr double kResistance = 300;
    /// How far the finger must get from the point it holds before the content follows.
    static constexpr double kDragStep = 10;
    /// The age a velocity sample must reach before a newer one replaces it, in ms.
    static constexpr double kSampleMs = 50;

private:
    void mouseDownHandler(const px::PointerEvent& e);
    void mouseMoveHandler(const px::PointerEvent& e);
    void mouseUpHandler();
    void stoppedMoving();
    void stopTracking();
    void moved();
    double pointerY(const px::PointerEvent& e) const;
    bool outsideMask(const px::PointerEvent& e) const;

    px::Stage& stage_;
    px::EventLoop& loop_;
    px::TaskScope glides_;  ///< the glide after a release, at most one
    ScrollContent& content_;
    px::DisplayObject& masker_;
    px::Rect bounds_;
    bool enable_ = false;
    bool isMoving_ = false;
    double yOffset_ = 0;
    double yOverlap_ = 0;
    double y1_ = 0, t1_ = 0;  ///< the newer velocity sample
    double y2_ = 0, t2_ = 0;  ///< the older velocity sample
    px::ListenerId pressListener_ = 0;
    px::ListenerId dragListener_ = 0;
};

}  // namespace pondrix
