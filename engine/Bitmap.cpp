/*
 * Shows a texture over a box in local units, either one handed over or one made on demand by a
 * source function. Drawing prepares the picture first, and releasing it drops only what the source
 * can make again. Replacing a drawing with its picture builds on this: the new object takes the
 * drawing's place, keeps it off the stage when the parent owned it, and pictures it again when
 * needed. Each change of texture takes a new version number.
 */
#include "engine/Bitmap.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Renderer.h"
#include "engine/Shape.h"

namespace px {

namespace {

// Lets go of the rasters of a drawing's shapes and texts, made again whenever it is drawn.
void forgetShapePictures(DisplayObject& root) {
    if (auto* shape = dynamic_cast<Shape*>(&root)) shape->releasePicture();
    for (DisplayObject* child : root.children()) forgetShapePictures(*child);
}

void forgetPictures(DisplayObject& drawing) {
    drawing.releasePictures();
    forgetShapePictures(drawing);
}

}  // namespace

Bitmap::Bitmap(TexturePtr texture, double w, double h) {
    setTexture(std::move(texture), w, h);
}

Bitmap::Bitmap(const Picture& picture) : Bitmap(picture.texture, picture.area.w, picture.area.h) {
    x = picture.area.x;
    y = picture.area.y;
}

DisplayObject& Bitmap::replace(DisplayObject& drawing, Renderer& renderer, double density,
                               bool uniformRows) {
    DisplayObject* parent = drawing.parent();
    if (!parent || drawing.localBounds().empty()) return drawing;
    // A stretched picture is smoothed across its rows, which a strip cannot show.
    const bool unstretched = drawing.scaleX == 1 && drawing.scaleY == 1;
    // The floor keeps the density above zero even when the caller passes 0 or less.
    const PictureRequest request{.density = std::max(0.05, density),
                                 .uniformRows = uniformRows && unstretched};
    Picture made = renderer.picture(drawing, request);
    if (!made.texture) return drawing;
    auto picture = std::make_unique<Bitmap>(made.texture, made.area.w, made.area.h);
    picture->name = drawing.name;
    picture->x = drawing.x;
    picture->y = drawing.y;
    picture->scaleX = drawing.scaleX;
    picture->scaleY = drawing.scaleY;
    picture->alpha = drawing.alpha;
    picture->visible = drawing.visible;
    picture->mouseEnabled = drawing.mouseEnabled;
    const std::size_t index = static_cast<std::size_t>(std::max(0, parent->childIndex(drawing)));
    Bitmap& placed = parent->adopt(std::move(picture));
    // With children A, D, B and D being replaced, the picture P moves to index 1, giving A, P, D,
    // B; removing D then leaves A, P, B, so the stacking order holds.
    parent->setChildIndex(placed, index);
    drawing.removeFromParent();
    if (std::unique_ptr<DisplayObject> kept = parent->disown(drawing)) {
        // The drawing's own pictures go: only the picture of it is shown.
        forgetPictures(*kept);
        // Moving the unique_ptr does not move the drawing itself, so this reference stays good
        // while the picture holds it.
        DisplayObject& source = *kept;
        placed.drawing_ = std::move(kept);
        // Set directly rather than through setSource, which would throw away the texture just
        // made. After each remake the drawing's own pictures are dropped again.
        placed.source_ = [&source, request](Renderer& r) {
            TexturePtr again = r.picture(source, request).texture;
            forgetPictures(source);
            return again;
        };
    }
    return placed;
}

void Bitmap::setTexture(TexturePtr texture, double w, double h) {
    texture_ = std::move(texture);
    w_ = w;
    h_ = h;
    version_ = nextDrawnVersion();
}

void Bitmap::setSource(Source source, double w, double h) {
    source_ = std::move(source);
    // Clearing the texture makes the next draw ask the new source.
    setTexture(nullptr, w, h);
}

void Bitmap::releaseOwnPicture() {
    // A texture without a source stays, as nothing here could bring it back; the size is kept so
    // the bounds do not change.
    if (source_ && texture_) setTexture(nullptr, w_, h_);
}

void Bitmap::prepareContent(Renderer& renderer, const Transform&) {
    // When the source returns null, the texture stays empty and the next draw asks again.
    if (texture_ || !source_) return;
    // The same picture comes back: what is drawn does not change, only its version.
    texture_ = source_(renderer);
    version_ = nextDrawnVersion();
}

Rect Bitmap::drawnRect(const Transform& t) const {
    return texture_ ? t.apply(contentBounds()) : Rect{};
}

void Bitmap::drawContent(Renderer& renderer, const Transform& t) {
    // Covers a draw that no separate prepare call came before; with a texture present it does
    // nothing.
    prepareContent(renderer, t);
    if (!texture_) return;
    texture_->setSmoothing(smoothing);
    renderer.drawTexture(*texture_, t.apply(contentBounds()), t.alpha);
}

}  // namespace px
