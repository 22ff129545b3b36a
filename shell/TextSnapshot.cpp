#include "shell/TextSnapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/Bitmap.h"
#include "engine/Renderer.h"
#include "engine/TextField.h"

namespace pondrix {

TextSnapshot::TextSnapshot(px::Renderer& renderer) : renderer_(renderer) {}

void TextSnapshot::apply(px::DisplayObject& container, std::optional<std::string> text,
                         double deviceScale, SnapDensity density) {
    auto* field = dynamic_cast<px::TextField*>(container.getChildByName("txt"));
    if (!field) return;
    if (text) {
        // A text equal to what the field already shows keeps the picture it has; markup never
        // equals plain text, so marked-up texts are always applied.
        if (*text == field->text() && text->find('<') == std::string::npos) return;
        field->setHtmlText(*text);
    }
    if (px::DisplayObject* old = container.getChildByName("snap")) container.destroyOwned(*old);
    field->visible = true;
    // The density the text is shown at (the device's times the container's own scale); at
    // least twice the design size unless the text is drawn exactly as shown.
    const double shown = container.stage() ? std::abs(container.globalTransform().sx) : deviceScale;
    const double k = density == SnapDensity::AsShown ? shown : std::max(2.0, shown);
    // A container holding more than its text may change its other parts later: its picture
    // is taken now, as they look now.
    const bool textAlone = container.numChildren() == 1;
    if (!textAlone) {
        const px::Picture picture = renderer_.picture(container, {.density = k});
        field->visible = false;
        field->releasePicture();
        auto& snap = container.make<px::Bitmap>(picture);
        snap.name = "snap";
        snap.mouseEnabled = false;
        return;
    }
    // A text alone is placed now and pictured when first drawn, so texts never shown cost no
    // pixels; the picture is let go while off the stage and made again, the same, when shown.
    const px::Rect area = renderer_.pictureArea(container, {.density = k});
    field->visible = false;
    field->releasePicture();
    auto& snap = container.make<px::Bitmap>();
    snap.setSource(
        [&container, k](px::Renderer& renderer) -> px::TexturePtr {
            auto* txt = container.getChildByName("txt");
            px::DisplayObject* self = container.getChildByName("snap");
            if (!txt || !self) return nullptr;
            const bool wasShown = self->visible;
            txt->visible = true;
            self->visible = false;
            const px::Picture picture = renderer.picture(container, {.density = k});
            self->visible = wasShown;
            txt->visible = false;
            if (auto* live = dynamic_cast<px::TextField*>(txt)) live->releasePicture();
            return picture.texture;
        },
        area.w, area.h);
    snap.x = area.x;
    snap.y = area.y;
    snap.name = "snap";
    snap.mouseEnabled = false;
}

}  // namespace pondrix
