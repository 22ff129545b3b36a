#include "puzzle/LetterItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/Shape.h"
#include "engine/TextField.h"
#include "puzzle/PlayfieldHost.h"
#include "puzzle/TileArt.h"

namespace pondrix {

namespace {
// Letter and number heights in tile units.
constexpr double kLetterSize = 112;
constexpr double kNumberSize = 40;
// The highlight sequences: frame 1 rest, 2-5 lighting up, 6-9 going back.
constexpr int kFrames = 9;
constexpr int kLitFrame = 5;
// The share of the touch area's radius a passing finger must reach into to cross a tile.
constexpr double kCoreShare = 0.9;
constexpr double kFps = 60;

double lightLevel(int frame) {
    if (frame <= 1) return 0;
    if (frame <= kLitFrame) return (frame - 1) / 4.0;
    return (kFrames - frame) / 4.0;
}

px::DisplayObject& makeLabel(px::DisplayObject& parent, px::FontLibrary& fonts, const char* name,
                             px::Color colour) {
    auto& part = parent.make<px::DisplayObject>();
    part.name = name;
    part.mouseEnabled = false;
    part.mouseChildren = false;
    auto& field = part.make<px::TextField>(fonts);
    field.name = "txt";
    field.format.bold = true;
    field.format.color = colour;
    return part;
}
}  // namespace

LetterItem::LetterItem(PlayfieldHost& host, char letterIn, int row, int column)
    : px::MovieClip(kFrames, kFps), letter(letterIn), i(row), j(column), host_(host) {
    name = "letter_" + std::to_string(row) + "x" + std::to_string(column);
    addLabel("startHighlight", 2, kLitFrame);
    addLabel("stopHighlight", kLitFrame + 1, kFrames);

    bg_ = &make<px::MovieClip>(1, 0);
    bg_->name = "BG";
    bg_->mouseEnabled = false;
    bg_->mouseChildren = false;
    auto& normal = bg_->frameLayer(1).make<px::Shape>();
    TileArt::drawTile(normal, TileArt::honey());

    light_ = &make<px::Shape>();
    light_->name = "mc_light";
    light_->mouseEnabled = false;
    light_->alpha = 0;  // drawn the first time the tile lights up: most never do

    text_ = &makeLabel(*this, host.fonts(), "mc_text", TileArt::letterColour());
    hint_ = &makeLabel(*this, host.fonts(), "mc_text_hint", px::Color::hex(0xFFFFFF));
    hint_->visible = false;

    hit_ = &make<px::Shape>();
    hit_->name = "mc_hit";
    hit_->fillPolygon(px::Shape::hexagonPoints({0, 0}, kWidth / 2), px::Color::hex(0xFFFFFF));
    hit_->alpha = 0;  // touchable, never seen

    onFrame = [this](int frame) { showLight(frame); };
}

void LetterItem::startHighlight() {
    gotoAndPlay("startHighlight");
}

void LetterItem::stopHighlight() {
    if (currentFrame() == 1) return;
    gotoAndPlay("stopHighlight");
}

bool LetterItem::lit() const {
    return currentFrame() > 1 && currentFrame() <= kLitFrame;
}

void LetterItem::showLight(int frame) {
    light_->alpha = lightLevel(frame);
    if (light_->alpha > 0 && !lightDrawn_) {
        TileArt::drawLit(*light_);
        lightDrawn_ = true;
    }
}

void LetterItem::showTestMark(int wordIndex, int number) {
    const int frame = wordIndex + 2;
    if (bg_->totalFrames() < frame) bg_->setTotalFrames(frame);
    px::DisplayObject& layer = bg_->frameLayer(frame);
    if (layer.numChildren() == 0)
        TileArt::drawTile(layer.make<px::Shape>(), TileArt::wordColours(wordIndex));
    bg_->gotoAndStop(frame);
    number_ = number;
    hint_->visible = true;
}

void LetterItem::showLetter(double pxPerUnit) {
    setLabel(*text_, std::string(1, letter), kLetterSize, pxPerUnit);
    if (hint_->visible) setLabel(*hint_, std::to_string(number_), kNumberSize, pxPerUnit);
}

void LetterItem::setLabel(px::DisplayObject& part, const std::string& text, double unitsHigh,
                          double pxPerUnit) {
    auto* field = static_cast<px::TextField*>(part.getChildByName("txt"));
    // The picture is taken at two device pixels per unit of the part at least; scaling the part
    // up and its font down keeps that close to the pixels the letter really covers.
    const double m = pxPerUnit > 0 ? std::max(1.0, 2.0 / pxPerUnit) : 1.0;
    part.scaleX = part.scaleY = m;
    field->format.size = unitsHigh / m;
    field->invalidate();
    field->setText(text);
    host_.applySnapText(part);
    placeLabels();
}

void LetterItem::placeLabels() {
    px::Rect t = text_->localBounds();
    text_->x = -t.w * text_->scaleX / 2;
    // Capitals sit above the middle of their line box; nudge them down to look centred.
    text_->y = -t.h * text_->scaleY / 2 + kLetterSize * 0.03;
    px::Rect h = hint_->localBounds();
    // The number goes in the free corner left of the letter.
    hint_->x = -60 - h.w * hint_->scaleX / 2;
    hint_->y = -32 - h.h * hint_->scaleY / 2;
}

std::optional<double> LetterItem::entryAlong(px::Point a, px::Point b) const {
    const px::Point from = hit_->globalToLocal(a), to = hit_->globalToLocal(b);
    if (hit_->hitTestContent(from)) return std::nullopt;
    static const std::vector<px::Point> core =
        px::Shape::hexagonPoints({0, 0}, kWidth / 2 * kCoreShare);
    // Cut the segment down to the part on the inner side of every edge of the core.
    const px::Point d{to.x - from.x, to.y - from.y};
    double enter = 0, leave = 1;
    for (std::size_t k = 0; k < core.size(); ++k) {
        const px::Point& u = core[k];
        const px::Point& v = core[(k + 1) % core.size()];
        const double ex = v.x - u.x, ey = v.y - u.y;
        // Positive on the centre's side of the edge.
        const double inward = (ex * -u.y - ey * -u.x) > 0 ? 1 : -1;
        const double start = inward * (ex * (from.y - u.y) - ey * (from.x - u.x));
        const double rate = inward * (ex * d.y - ey * d.x);
        if (rate == 0) {
            if (start < 0) return std::nullopt;
            continue;
        }
        const double t = -start / rate;
        if (rate > 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter >= leave) return std::nullopt;
    }
    return enter;
}

LetterItem* LetterItem::fromHitArea(px::DisplayObject* target) {
    if (!target || target->name != "mc_hit") return nullptr;
    return dynamic_cast<LetterItem*>(target->parent());
}

}  // namespace pondrix
