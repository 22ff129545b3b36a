#include "puzzle/TitleBlock.h"

#include <cmath>
#include <cstdio>

#include "engine/ArtLibrary.h"
#include "engine/Bitmap.h"
#include "engine/MovieClip.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "puzzle/PlayfieldHost.h"
#include "shell/TextPart.h"

namespace pondrix {

namespace {
constexpr int kThemes = 75;
constexpr double kTextLeft = TitleBlock::kIconSize + 10;

px::DisplayObject& makeText(px::DisplayObject& parent, px::FontLibrary& fonts, const char* name,
                            double size, px::Color colour) {
    return TextPart::make(parent, fonts, name, TextPart::bold(size, colour));
}
}  // namespace

TitleBlock::TitleBlock(PlayfieldHost& host) : host_(host) {
    name = "mc_txt_title";
    mouseEnabled = false;
    mouseChildren = false;
    icon_ = &make<px::MovieClip>(kThemes, 0);
    icon_->name = "gr";
    // A theme's picture is loaded when its frame shows and goes when another theme's does, so
    // quest after quest the block holds one theme's picture, not every one it has shown.
    icon_->onFrame = [this](int frame) {
        px::DisplayObject& layer = icon_->frameLayer(frame);
        if (iconLayer_ && iconLayer_ != &layer) iconLayer_->destroyAllOwned();
        iconLayer_ = &layer;
        if (layer.numChildren() > 0) return;
        auto& disc = layer.make<px::Shape>();
        disc.fillEllipse({kIconSize / 2, kIconSize / 2 + 2}, kIconSize / 2, kIconSize / 2,
                         px::Color::hex(0x0B1A3A, 60));
        disc.fillEllipse({kIconSize / 2, kIconSize / 2}, kIconSize / 2, kIconSize / 2,
                         px::Color::hex(0xFFFFFF), px::Color::hex(0xDCE7F8));
        char path[32];
        std::snprintf(path, sizeof path, "icons/%02d.png", frame);
        if (auto texture = host_.art().png(path)) {
            const double inner = kIconSize * 0.72;
            auto& picture = layer.make<px::Bitmap>(texture, inner, inner);
            picture.x = picture.y = (kIconSize - inner) / 2;
        }
    };
    title_ = &makeText(*this, host.fonts(), "title", 30, px::Color::hex(0xFFFFFF));
    quest_ = &makeText(*this, host.fonts(), "quest", 18, px::Color::hex(0xFFE08A));
}

void TitleBlock::setText(px::DisplayObject& part, const std::string& text) {
    auto* field = static_cast<px::TextField*>(part.getChildByName("txt"));
    // Sized from the left to the text, and 5 units wider so no glyph is ever cut.
    field->fieldWidth = 0;
    field->invalidate();
    field->setText(text);
    field->fieldWidth = field->contentBounds().w + 5;
    field->invalidate();
    host_.applySnapText(part);
}

std::string TitleBlock::questCounter(int questIndex, int questCount) {
    return "Quest " + std::to_string(questIndex + 1) + "/" + std::to_string(questCount);
}

void TitleBlock::set(const std::string& theme, int iconFrame,
                     std::optional<std::string> questCounter, int visibleWidth) {
    icon_->visible = iconFrame >= 1 && iconFrame <= kThemes;
    if (icon_->visible) icon_->gotoAndStop(iconFrame);

    setText(*title_, theme + " ");
    quest_->visible = questCounter.has_value();
    if (questCounter) setText(*quest_, *questCounter);

    // The texts size themselves from the left; the block is the icon and the two lines beside it.
    const double titleH = title_->localBounds().h;
    const double questH = quest_->visible ? quest_->localBounds().h : 0;
    const double textH = titleH + questH;
    title_->x = quest_->x = kTextLeft;
    title_->y = std::floor((kIconSize - textH) / 2);
    quest_->y = title_->y + titleH - 2;
    x = std::floor((visibleWidth - width()) / 2);
}

}  // namespace pondrix
