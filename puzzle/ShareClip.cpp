/*
 * Builds a hidden frame for a shared puzzle picture and renders the puzzle into it on request. The
 * constructor makes the parts once, layout places them for a visible area, and frame takes two
 * pictures: the screen first, then this clip with the first picture inside. layout has to run
 * before frame, because the size it stores is the area both pictures cover and starts as zero.
 */
#include "puzzle/ShareClip.h"

#include <cmath>

#include "engine/Bitmap.h"
#include "engine/Renderer.h"
#include "engine/Shape.h"
#include "shell/DesignSize.h"
#include "shell/TextPart.h"

namespace pondrix {

namespace {
// Shared by the drawing of a badge and by layout, which needs the size to line the badges up with
// the right edge.
constexpr double kBadgeW = 120, kBadgeH = 24;

// A store badge: a dark rounded label with a short line of text.
px::DisplayObject& badge(px::DisplayObject& parent, px::FontLibrary& fonts, const char* name,
                         const char* label) {
    auto& b = parent.make<px::DisplayObject>();
    b.name = name;
    auto& shape = b.make<px::Shape>();
    shape.fillRoundRect({0, 0, kBadgeW, kBadgeH}, 6, px::Color::hex(0x111111));
    // Inset by one unit on each side with a radius one smaller, so the darker shape beneath stays
    // visible as an even rim.
    shape.fillRoundRect({1, 1, kBadgeW - 2, kBadgeH - 2}, 5, px::Color::hex(0x2A2A2A),
                        px::Color::hex(0x0E0E0E));
    px::TextFormat format = TextPart::bold(13, px::Color::hex(0xFFFFFF));
    format.align = px::TextAlign::Center;
    auto& text = TextPart::make(b, fonts, "label", format);
    TextPart::field(text).fieldWidth = kBadgeW;
    TextPart::field(text).setText(label);
    text.y = 4;
    return b;
}
}  // namespace

ShareClip::ShareClip(px::FontLibrary& fonts) {
    name = "mc_bitmap_to_share";
    loader_ = &make<px::DisplayObject>();
    loader_->name = "myLoader";
    // The background has to stay the holder's first child: frame destroys everything from index 1
    // up.
    auto& bg = loader_->make<px::Shape>();
    bg.name = "BG";
    bg.fillRect({0, 0, kDesignWidth, kDesignHeight}, px::Color::hex(0x4A7BD0),
                px::Color::hex(0x23438E));
    loaderBg_ = &bg;

    // Made after the holder, so it draws over the bottom of the puzzle's picture.
    footer_ = &make<px::DisplayObject>();
    footer_->name = "def";
    auto& band = footer_->make<px::Shape>();
    band.name = "BG";
    band.fillRect({0, 0, kDesignWidth, kFooterHeight}, px::Color::hex(0xFFE58A),
                  px::Color::hex(0xFFB22E));
    band.fillRect({0, 0, kDesignWidth, 3}, px::Color::hex(0xFFFFFF, 160));
    footerBg_ = &band;
    px::TextFormat format = TextPart::bold(19, px::Color::hex(0x6B3E0A));
    auto& slogan = TextPart::make(*footer_, fonts, "txt_slogan", format);
    TextPart::field(slogan).setText("Help me find the words!");
    slogan.x = 12;
    slogan.y = std::floor((kFooterHeight - 24) / 2);
    apple_ = &badge(*footer_, fonts, "logo_apple", "Free on iPhone");
    google_ = &badge(*footer_, fonts, "logo_google", "Free on Android");
    visible = false;
}

void ShareClip::layout(double w, double h) {
    w_ = w;
    h_ = h;
    // The holder's background fills the visible area, centred.
    const double k = std::max(w / kDesignWidth, h / kDesignHeight);
    // The larger of the two ratios covers the area without gaps and lets the other direction
    // overhang: at twice the design width and the plain design height the scale is 2, and y is
    // minus half the design height.
    loaderBg_->scaleX = loaderBg_->scaleY = k;
    loaderBg_->x = std::floor((w - kDesignWidth * k) / 2);
    loaderBg_->y = std::floor((h - kDesignHeight * k) / 2);
    // Only the band is stretched, so the slogan and badges keep their proportions.
    footerBg_->scaleX = w / kDesignWidth;
    for (px::DisplayObject* b : {apple_, google_}) b->x = w - 10 - kBadgeW;
    // With a 64 unit footer the badges start at 6 and 34, leaving 4 units between them and 6 above
    // and below.
    apple_->y = std::floor(kFooterHeight / 2 - kBadgeH - 2);
    google_->y = std::floor(kFooterHeight / 2 + 2);
    footer_->y = h - kFooterHeight;
}

px::Picture ShareClip::frame(px::DisplayObject& screen, px::Renderer& renderer, double density) {
    const px::PictureRequest request{.area = {0, 0, w_, h_}, .density = density};
    while (loader_->numChildren() > 1) loader_->destroyOwned(*loader_->childAt(1));
    // The clip is hidden, so the screen's picture never holds it.
    const px::Picture shot = renderer.picture(screen, request);
    auto& bitmap = loader_->adopt(std::make_unique<px::Bitmap>(shot));
    bitmap.smoothing = true;
    px::Picture framed = renderer.picture(*this, request);
    // The picture is already rendered here, and the bitmap reference is dead after this call.
    loader_->destroyOwned(bitmap);
    return framed;
}

}  // namespace pondrix
