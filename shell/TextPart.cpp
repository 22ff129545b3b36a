/*
 * Builds containers that hold a single text field and finds that field again. make and field are
 * tied together by the child name "txt", so the name has to change in both or in neither.
 * panelText builds on bold, make and field.
 */
#include "shell/TextPart.h"

namespace pondrix {

px::DisplayObject& TextPart::make(px::DisplayObject& parent, px::FontLibrary& fonts,
                                  const std::string& name, const px::TextFormat& format) {
    auto& part = parent.make<px::DisplayObject>();
    part.name = name;
    auto& txt = part.make<px::TextField>(fonts);
    txt.name = "txt";
    txt.format = format;
    return part;
}

px::TextField& TextPart::field(px::DisplayObject& part) {
    // The cast is unchecked, so part must have a child "txt" that really is a TextField.
    return static_cast<px::TextField&>(*part.getChildByName("txt"));
}

px::TextFormat TextPart::bold(double size, px::Color color) {
    px::TextFormat f;
    f.size = size;
    f.color = color;
    f.bold = true;
    return f;
}

px::DisplayObject& TextPart::panelText(px::DisplayObject& parent, px::FontLibrary& fonts,
                                       const std::string& name, double size, px::Color color,
                                       double fieldWidth, bool wrap) {
    px::TextFormat format = bold(size, color);
    format.align = px::TextAlign::Center;
    format.leading = wrap ? 4 : 0;
    auto& part = make(parent, fonts, name, format);
    px::TextField& txt = field(part);
    txt.fieldWidth = fieldWidth;
    txt.wordWrap = wrap;
    // Hides the field only; the container that is returned keeps its own visibility.
    txt.visible = false;
    return part;
}

}  // namespace pondrix
