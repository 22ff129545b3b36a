/*
 * Renders a drawing once into a texture and puts a bitmap of it in the drawing's place, copying
 * the display properties so that the parent's layout and stacking stay as they were.
 */
#include "puzzle/FlatPicture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/Bitmap.h"
#include "engine/Renderer.h"

namespace pondrix {

px::DisplayObject& FlatPicture::replace(px::DisplayObject& drawing, px::Renderer& renderer,
                                        double density) {
    px::DisplayObject* parent = drawing.parent();
    const px::Rect bounds = drawing.localBounds();
    if (!parent || bounds.empty()) return drawing;
    const double k = std::max(0.05, density);
    const double w = std::max(0.0, bounds.right()), h = std::max(0.0, bounds.bottom());
    auto texture = renderer.renderToTexture(drawing, static_cast<int>(std::ceil(w * k)),
                                            static_cast<int>(std::ceil(h * k)), k);
    if (!texture) return drawing;
    // The texture has whole pixels, so the size in units is the rounded pixel count divided by k.
    // A width of 101 at k 0.5 gives 51 pixels, shown 102 units wide, which keeps the picture
    // unstretched.
    auto picture =
        std::make_unique<px::Bitmap>(texture, std::ceil(w * k) / k, std::ceil(h * k) / k);
    picture->name = drawing.name;
    picture->x = drawing.x;
    picture->y = drawing.y;
    picture->scaleX = drawing.scaleX;
    picture->scaleY = drawing.scaleY;
    picture->alpha = drawing.alpha;
    picture->visible = drawing.visible;
    picture->mouseEnabled = drawing.mouseEnabled;
    // Read while the drawing is still a child, since its place is lost once it is removed.
    const std::size_t index = static_cast<std::size_t>(std::max(0, parent->childIndex(drawing)));
    px::Bitmap& placed = parent->adopt(std::move(picture));
    parent->setChildIndex(placed, index);
    drawing.removeFromParent();
    parent->destroyOwned(drawing);
    return placed;
}

}  // namespace pondrix
