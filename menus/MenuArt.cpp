/*
 * Draws the menus' shared look in code: hexagon cells, pills, discs, bars and the backdrop, each
 * stacked from flat and gradient shapes, the later ones painted over the earlier. The plain
 * drawing methods only paint into the shape they are given, while the bar and back button helpers
 * hand such a drawing to the picture cache with a name and an area. Those areas have to cover the
 * shadows too, so a changed offset in a drawing needs the matching area changed with it.
 */
#include "menus/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ArtLibrary.h"
#include "engine/Bitmap.h"
#include "engine/PictureCache.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/VectorImage.h"
#include "shell/DesignSize.h"
#include "shell/TextPart.h"

namespace pondrix {

namespace {

// Scales the colour channels and keeps alpha: 200 at 0.75 gives 150. Keep k between 0 and 1, as a
// result above 255 would wrap in the 8-bit cast.
px::Color darker(px::Color c, double k) {
    auto f = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * k)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

}  // namespace

void MenuArt::hexCell(px::Shape& shape, double r, const FacePalette& colours) {
    shape.fillPolygon(px::Shape::hexagonPoints({0, 3}, r), darker(colours.rim, 0.75));
    shape.fillPolygon(px::Shape::hexagonPoints({0, 0}, r), colours.rim);
    // Raised by 1 and 5 smaller in radius, so the rim shows thicker below than above.
    shape.fillPolygon(px::Shape::hexagonPoints({0, -1}, r - 5), colours.top, colours.bottom);
    // The gloss: the upper half of a smaller cell, fading out downwards.
    const double g = r - 11, h = g * std::sqrt(3.0) / 2;
    shape.fillPolygon({{-g, -2}, {-g / 2, -2 - h}, {g / 2, -2 - h}, {g, -2}},
                      px::Color::hex(0xFFFFFF, 90), px::Color::hex(0xFFFFFF, 0));
}

// Reaches from 1 above the cell to 1 below its shadow, which sits 3 lower. For r = 40, h is about
// 34.6, so the area runs from about -35.6 to 38.6.
px::Rect MenuArt::hexArea(double r) {
    const double h = r * std::sqrt(3.0) / 2;
    return {-r - 1, -h - 1, 2 * r + 2, 2 * h + 5};
}

// The shadow reaches down to h + 6, so an area made for a pill must be taller than h.
void MenuArt::pill(px::Shape& shape, double w, double h, const FacePalette& colours) {
    const double radius = h / 2;
    shape.fillRoundRect({0, 6, w, h}, radius, darker(colours.rim, 0.8));
    shape.fillRoundRect({0, 0, w, h}, radius, colours.rim);
    shape.fillRoundRect({3, 3, w - 6, h - 6}, radius - 3, colours.top, colours.bottom);
    // Both ends stay 0.6 of the radius inside: with w = 200 and h = 60 the gloss runs from 18 to
    // 182.
    shape.fillRoundRect({radius * 0.6, 7, w - radius * 1.2, h * 0.32}, h * 0.16,
                        px::Color::hex(0xFFFFFF, 110), px::Color::hex(0xFFFFFF, 10));
}

void MenuArt::disc(px::Shape& shape, double d, const FacePalette& colours) {
    const double r = d / 2;
    shape.fillEllipse({0, 5}, r, r, darker(colours.rim, 0.8));
    shape.fillEllipse({0, 0}, r, r, colours.rim);
    shape.fillEllipse({0, 0}, r - 3.5, r - 3.5, colours.top, colours.bottom);
    shape.fillEllipse({0, -r * 0.45}, r * 0.55, r * 0.3, px::Color::hex(0xFFFFFF, 120),
                      px::Color::hex(0xFFFFFF, 0));
}

void MenuArt::backdrop(px::Shape& shape) {
    // Spills 2 units over each edge of the design area, so its border shows no gap.
    shape.fillRect({-2, -2, kDesignWidth + 4, kDesignHeight + 4}, px::Color::hex(0x3A66B5),
                   px::Color::hex(0x1B2F63));
    const struct {
        double x, y, r;
        std::uint8_t alpha;
    } cells[] = {{62, 100, 56, 14},  {400, 210, 76, 10}, {96, 390, 46, 12},  {404, 480, 60, 14},
                 {100, 640, 80, 10}, {340, 700, 44, 12}, {250, 300, 30, 10}, {190, 560, 36, 9}};
    for (const auto& c : cells)
        shape.fillPolygon(px::Shape::hexagonPoints({c.x, c.y}, c.r),
                          px::Color::hex(0xFFFFFF, c.alpha));
}

void MenuArt::bar(px::Shape& shape, double w, double h, bool top) {
    shape.fillRect({-2, -2, w + 4, h + 4}, kBarTop, kBarBottom);
    // The gold strip lies on the edge facing the screen's middle: for h = 96 it covers 92 to 98 on
    // a top bar and -2 to 4 on a bottom bar.
    shape.fillRect({-2, top ? h - 4 : -2, w + 4, 6}, px::Color::hex(0xF6B830));
    shape.fillRect({-2, top ? h - 6 : 4, w + 4, 2}, px::Color::hex(0xFFE08A, 160));
}

void MenuArt::addBar(px::DisplayObject& bar, px::PictureCache& pictures, double h, bool top) {
    // The name holds both values the drawing depends on, side and height, so different bars get
    // different names.
    pictures.add(bar, std::string(top ? "top bar " : "bottom bar ") + std::to_string(h),
                 {0, 0, kDesignWidth, h},
                 [h, top](px::Shape& s) { MenuArt::bar(s, kDesignWidth, h, top); },
                 {.opaque = true});
    // A bar takes the presses on it, so nothing scrolled beneath it can be opened through it.
    bar.mouseEnabled = true;
    bar.mouseChildren = false;
}

void MenuArt::backArrow(px::DisplayObject& button, px::ArtLibrary& art, px::PictureCache& pictures,
                        double d) {
    auto& face = pictures.add(button, "back " + std::to_string(d), {-1, -1, d + 2, d + 7},
                              [d](px::Shape& s) {
                                  // The disc is drawn around the origin, so this shift puts its
                                  // top left corner at the button's own origin.
                                  s.x += d / 2;
                                  s.y += d / 2;
                                  disc(s, d, kSky);
                              });
    face.name = "face";
    face.mouseEnabled = true;
    auto& arrow = picture(button, art, "back", d * 0.68, d * 0.68);
    // Centres the arrow, since 0.16 + 0.68 + 0.16 = 1.
    arrow.x = arrow.y = d * 0.16;
}

px::DisplayObject& MenuArt::textBox(px::DisplayObject& parent, px::FontLibrary& fonts,
                                    const std::string& name, double size, px::Color color,
                                    bool bold) {
    px::TextFormat format = TextPart::bold(size, color);
    format.bold = bold;
    auto& box = TextPart::make(parent, fonts, name, format);
    untouchable(box);
    return box;
}

px::TextField& MenuArt::field(px::DisplayObject& box) {
    return TextPart::field(box);
}

px::VectorImage& MenuArt::picture(px::DisplayObject& parent, px::ArtLibrary& art,
                                  const std::string& name, double w, double h) {
    auto& img = parent.make<px::VectorImage>(art.svg(name), w, h);
    img.name = name;
    untouchable(img);
    return img;
}

std::string MenuArt::escapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // One pass over the input keeps the inserted ampersands from being escaped again. Text
        // that is already escaped does change: "&lt;" becomes "&amp;lt;".
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

void MenuArt::untouchable(px::DisplayObject& obj) {
    obj.mouseEnabled = false;
    obj.mouseChildren = false;
}

}  // namespace pondrix
