#pragma once
// A node of the display list: position, scale, alpha, visibility, children, masks, bounds,
// hit testing and pointer events. Children are attached without being owned: whoever creates
// an object owns it (often its parent, through make()), and attaching only links it in.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Signal.h"

namespace px {

class DisplayObject;
class Renderer;
class Stage;
class Texture;

/// One piece of content as it was drawn in a frame: the renderer compares the pieces of two
/// frames to redraw only where something changed.
struct DrawnPart {
    DisplayObject* object = nullptr;  ///< whose content it is
    Transform transform;              ///< what its content is drawn under
    Rect rect;                        ///< the device pixels it may touch (whole pixels)
    Rect drawn;                       ///< the device rectangle its picture is drawn over, as given
    Rect clip;                        ///< the mask's clip, when clipped
    bool clipped = false;             ///< whether a mask clips it
    std::uint64_t version = 0;        ///< changes with what the content shows
    double alpha = 1;                 ///< the opacity it is drawn with
    bool exact = false;   ///< copied pixel for pixel: drawing a part of it gives the same pixels
    bool opaque = false;  ///< copied pixel for pixel without blending: hides what lies beneath
    /// Whether both would draw the same pixels.
    bool sameAs(const DrawnPart& o) const;
};

/// What happened to a pointer (a finger or the mouse).
/// Tap is a press and a release on the same object: it goes to the deepest object that
/// took both, and is what buttons act on.
enum class PointerPhase { Press, Move, Release, Tap };

/// One pointer event, as delivered to objects and to the stage.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Press;  ///< what happened to the pointer
    Point stagePoint;                          ///< in stage (device) pixels
    DisplayObject* target = nullptr;           ///< the topmost touchable object under the pointer
    DisplayObject* currentTarget = nullptr;    ///< the object whose listener runs
};

/// Base of everything drawn. Destroying an object detaches it from its parent and its
/// children from it; tweens on it end because they hold only its lifetime token.
class DisplayObject {
public:
    /// A detached, empty object at the origin.
    DisplayObject();
    virtual ~DisplayObject();
    /// How many display objects exist now, attached or not.
    static std::size_t liveCount();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;           ///< found by getChildByName and shown in tree dumps
    double x = 0;               ///< position in the parent's space
    double y = 0;               ///< also in the parent's space
    double scaleX = 1;          ///< horizontal scale of the object and its children
    double scaleY = 1;          ///< vertical scale of the object and its children
    double alpha = 1;           ///< opacity, multiplied down the tree
    bool visible = true;        ///< false: neither drawn nor touchable, nor its children
    bool mouseEnabled = true;   ///< false: this object itself never takes a touch
    bool mouseChildren = true;  ///< false: no descendant takes a touch (this object may)

    /// Width in the parent's space: the local bounds' width times scaleX.
    double width() const;
    /// Sets the width by changing scaleX (nothing happens for an object of zero width).
    void setWidth(double w);
    /// Height in the parent's space: the local bounds' height times scaleY.
    double height() const;
    /// Sets the height by changing scaleY (nothing happens for an object of zero height).
    void setHeight(double h);

    // Children, drawn in order, the last on top.
    /// Attaches child on top (moving it from any other parent) and returns it.
    DisplayObject& addChild(DisplayObject& child);
    /// Attaches child at index (0 is the bottom).
    DisplayObject& addChildAt(DisplayObject& child, std::size_t index);
    /// Detaches child if it is one of ours.
    void removeChild(DisplayObject& child);
    /// Detaches this object from its parent, if any.
    void removeFromParent();
    /// Moves an attached child to index.
    void setChildIndex(DisplayObject& child, std::size_t index);
    /// The index of child, or -1.
    int childIndex(const DisplayObject& child) const;
    /// How many children are attached.
    std::size_t numChildren() const { return children_.size(); }
    /// The child at index i, or null past the end.
    DisplayObject* childAt(std::size_t i) const {
        return i < children_.size() ? children_[i] : nullptr;
    }
    /// The attached children, bottom first.
    const std::vector<DisplayObject*>& children() const { return children_; }
    /// The first direct child with that name, or null.
    DisplayObject* getChildByName(const std::string& childName) const;
    /// Follows a "/"-separated path of names from this object, or null.
    DisplayObject* findPath(const std::string& path) const;
    /// Whether other is this object or one of its descendants.
    bool contains(const DisplayObject* other) const;
    /// The object this one is attached to, or null.
    DisplayObject* parent() const { return parent_; }
    /// The stage this object is attached under, or null.
    Stage* stage() const;

    /// Creates a child that this object owns, attaches it on top and returns it.
    template <class T, class... A>
    T& make(A&&... args) {
        auto obj = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *obj;
        owned_.push_back(std::move(obj));
        addChild(ref);
        return ref;
    }
    /// Takes ownership of obj and attaches it on top.
    template <class T>
    T& adopt(std::unique_ptr<T> obj) {
        T& ref = *obj;
        owned_.push_back(std::move(obj));
        addChild(ref);
        return ref;
    }
    /// Destroys an owned child (detaching it first); does nothing for objects owned elsewhere.
    void destroyOwned(DisplayObject& child);
    /// Destroys every owned child.
    void destroyAllOwned();
    /// Hands over an owned child (detached) to the caller; null for objects owned elsewhere.
    std::unique_ptr<DisplayObject> disown(DisplayObject& child);

    // Bounds.
    /// The object's own drawing, in local space, without children.
    virtual Rect contentBounds() const { return {}; }
    /// Own drawing and visible children, in local space.
    Rect localBounds() const;
    /// Bounds in the space of target (null: the stage, in device pixels).
    Rect getBounds(const DisplayObject* target) const;
    /// The transform from local space to stage pixels.
    Transform globalTransform() const;
    /// Converts a point from local space to stage pixels.
    Point localToGlobal(Point p) const;
    /// Converts a point from stage pixels to local space.
    Point globalToLocal(Point p) const;
    /// Whether the object and all its ancestors are visible and it is attached to a stage.
    bool onStage() const;

    /// A clipping mask: only the part inside mask's stage bounds is drawn and touchable.
    /// The mask is not owned, is neither drawn nor touchable, and must outlive this object
    /// (or be cleared first).
    void setMask(DisplayObject* mask);
    /// The clipping mask, or null.
    DisplayObject* mask() const { return mask_; }
    /// Whether another object uses this one as its mask (then it is neither drawn nor touched).
    bool usedAsMask() const { return maskUsers_ > 0; }

    // Hit testing.
    /// Whether a point in local space falls on the object's own drawing.
    virtual bool hitTestContent(Point local) const;
    /// The topmost touchable object under a stage point within this subtree, or null.
    DisplayObject* hitTest(Point stagePoint);

    /// Pointer events on this object or its descendants (events bubble to ancestors).
    Signal<const PointerEvent&>& onPointer() { return pointer_; }
    /// Delivers an event to this object's listeners (used by the stage while bubbling).
    void dispatchPointer(PointerEvent event);

    /// Draws the object and its subtree with parent's transform.
    void render(Renderer& renderer, const Transform& parentTransform);
    /// Draws the subtree with own as this object's transform, whatever its own position,
    /// scale, alpha and visibility say (pictures of it are drawn so).
    void drawSubtree(Renderer& renderer, const Transform& own);
    /// Brings up to date, without drawing, the pictures drawSubtree(renderer, own) would draw
    /// from, so that drawing it later costs only the copies.
    void prepareSubtree(Renderer& renderer, const Transform& own);
    /// Draws the object's own content (not its children).
    virtual void drawContent(Renderer& renderer, const Transform& t) {}
    /// Brings the picture the content is drawn from up to date for t (before drawnRect).
    virtual void prepareContent(Renderer& renderer, const Transform& t) {}
    /// The device rectangle the content's picture is drawn over under t; empty when the
    /// object draws nothing of its own.
    virtual Rect drawnRect(const Transform& t) const { return {}; }
    /// The picture drawnRect shows, or null.
    virtual const Texture* drawnTexture() const { return nullptr; }
    /// Changes whenever the content would look different in the same place.
    virtual std::uint64_t drawnVersion() const { return 0; }
    /// A number never handed out before: content takes a new one with every change, so a
    /// new object at a freed address is never taken for the old one.
    static std::uint64_t nextDrawnVersion();
    /// Prepares the subtree's content for a frame and lists the pieces it draws, in drawing
    /// order, as render() would draw them under parentTransform.
    void collectDrawn(Renderer& renderer, const Transform& parentTransform, const Rect& clip,
                      bool clipped, std::vector<DrawnPart>& out);
    /// Called once a frame for every attached object (clips advance their frames here). This
    /// one does nothing and says so, and the stage then leaves the object out of later frames:
    /// an override never calls it.
    virtual void enterFrame(double /*dtMs*/) { framesUnused_ = true; }
    /// Whether enterFrame is known to do nothing for this object.
    bool framesUnused() const { return framesUnused_; }
    /// The class name shown in tree dumps.
    virtual const char* className() const { return "DisplayObject"; }
    /// The plain text of a text field, for tree dumps; empty for other objects.
    virtual bool hasText() const { return false; }
    virtual std::string plainText() const { return {}; }
    /// The frame shown, for tree dumps; 0 for objects without frames.
    virtual int frameNumber() const { return 0; }

    /// Lets go of every picture in this subtree that is made again when next drawn (a screen
    /// that closes, a part scrolled far away); what is drawn afterwards looks the same.
    void releasePictures();

    /// Lets tweens notice that the object is gone.
    std::weak_ptr<void> lifetime() const { return lifetime_; }

protected:
    /// Called after the object is attached to or detached from a stage.
    virtual void stageChanged() {}
    /// Lets go of the object's own picture when it can be made again when next drawn; called
    /// when the object leaves the stage and by releasePictures.
    virtual void releaseOwnPicture() {}

private:
    /// Whether the visible drawing of this subtree lies under a stage point, whatever the
    /// touch flags say.
    bool covers(Point stagePoint) const;
    void notifyStage();
    DisplayObject* parent_ = nullptr;
    DisplayObject* mask_ = nullptr;
    bool framesUnused_ = false;
    int maskUsers_ = 0;  // objects using this one as their mask: it is neither drawn nor touched
    std::vector<DisplayObject*> children_;
    std::vector<std::unique_ptr<DisplayObject>> owned_;
    Signal<const PointerEvent&> pointer_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace px
