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
    const px::Picture picture = renderer_.picture(container, {.density = k});
    field->visible = false;
    field->releasePicture();
    auto& snap = container.make<px::Bitmap>(picture);
    snap.name = "snap";
    snap.mouseEnabled = false;
}

}  // namespace pondrix
