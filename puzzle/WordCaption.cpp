#include "puzzle/WordCaption.h"

#include <algorithm>

#include "engine/Shape.h"
#include "engine/TextField.h"
#include "puzzle/PlayfieldHost.h"

namespace pondrix {

namespace {
constexpr double kTextSize = 36;
// A long path shrinks its text down to this size before it starts to scroll.
constexpr double kMinTextSize = 24;
// Room the pill keeps on either side of the letters.
constexpr double kPadding = 22;
constexpr double kRoom = WordCaption::kWidth - 2 * kPadding;
const std::string kEllipsis = "\u2026";
}  // namespace

double WordCaption::widthOf(const std::string& text, double size) const {
    if (text.empty()) return 0;
    px::TextField probe(host_.fonts());
    probe.format = field_->format;
    probe.format.size = size;
    probe.format.align = px::TextAlign::Left;
    probe.setText(text);
    return probe.contentBounds().w;
}

void WordCaption::fit() {
    // The newest letters must stay in view: first the text shrinks, then it scrolls to its end
    // behind an ellipsis.
    double size = kTextSize;
    const double full = widthOf(text_, kTextSize);
    if (full > kRoom) size = std::max(kMinTextSize, std::floor(kTextSize * kRoom / full));
    shown_ = text_;
    if (widthOf(shown_, size) > kRoom) {
        std::size_t keep = text_.size();
        while (keep > 1 && widthOf(kEllipsis + text_.substr(text_.size() - keep), size) > kRoom)
            --keep;
        shown_ = kEllipsis + text_.substr(text_.size() - keep);
    }
    if (size != field_->format.size) {
        field_->format.size = size;
        field_->invalidate();
    }
}

WordCaption::WordCaption(PlayfieldHost& host) : host_(host) {
    name = "mc_txt_currentText";
    mouseEnabled = false;
    mouseChildren = false;
    pill_ = &make<px::Shape>();
    pill_->name = "pill";
    field_ = &make<px::TextField>(host.fonts());
    field_->name = "txt";
    field_->fieldWidth = kWidth;
    field_->format.size = kTextSize;
    field_->format.bold = true;
    field_->format.align = px::TextAlign::Center;
    field_->format.color = px::Color::hex(0xFFFFFF);
    show();
}

void WordCaption::append(char letter) {
    text_.push_back(letter);
    show();
}

void WordCaption::removeLast() {
    if (text_.empty()) return;
    text_.pop_back();
    show();
}

void WordCaption::clear() {
    if (text_.empty() && getChildByName("snap")) return;
    text_.clear();
    show();
}

void WordCaption::show() {
    // The pill is left out of the picture of the text, and drawn to the text's measure after.
    pill_->visible = false;
    fit();
    host_.applySnapText(*this, shown_);
    if (!getChildByName("snap")) host_.applySnapText(*this);
    pill_->visible = true;

    px::Rect measure = field_->contentBounds();
    const double textWidth = widthOf(shown_, field_->format.size);
    pill_->clear();
    const double w = std::min(kWidth, textWidth + 2 * kPadding);
    const double top = std::max(0.0, (measure.h - kHeight) / 2);
    // Drawn even when empty (fully clear), so the caption always takes the same room.
    const px::Color fill =
        text_.empty() ? px::Color::hex(0x0B1A3A, 0) : px::Color::hex(0x0B1A3A, 120);
    pill_->fillRoundRect(
        {(kWidth - (text_.empty() ? kWidth : w)) / 2, top, text_.empty() ? kWidth : w, kHeight},
        kHeight / 2, fill);
    if (px::DisplayObject* snap = getChildByName("snap")) snap->y = top + (kHeight - measure.h) / 2;
}

}  // namespace pondrix
