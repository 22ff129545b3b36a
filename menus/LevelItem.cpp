#include "menus/LevelItem.h"

#include <cmath>
#include <string>

#include "engine/MovieClip.h"
#include "engine/PictureCache.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/VectorImage.h"
#include "menus/HexGlow.h"
#include "menus/HexTouchArea.h"
#include "menus/MenuArt.h"

namespace pondrix {

namespace {
constexpr double kBadge = 28;
// Per look (locked, done, current): light on the slate cells, dark brown on the honey and cream
// ones, so the numbers read at a glance.
constexpr px::Color kTitleColours[] = {px::Color::hex(0xFFFFFF), px::Color::hex(0x5C3000),
                                       px::Color::hex(0x7A3E00)};
}  // namespace

LevelItem::LevelItem(px::FontLibrary& fonts, px::ArtLibrary& art, px::PictureCache& pictures) {
    glow_ = &make<HexGlow>(kRadius, 10);
    glow_->name = "mc_hexa_glow";
    glow_->visible = false;

    make<HexTouchArea>(kRadius).name = "hit";
    bg_ = &make<px::MovieClip>(3, 0);
    bg_->name = "BG";
    MenuArt::untouchable(*bg_);
    const FacePalette* faces[] = {&MenuArt::kSlate, &MenuArt::kHoney, &MenuArt::kCream};
    for (int f = 1; f <= 3; ++f) {
        const FacePalette& face = *faces[f - 1];
        pictures.add(bg_->frameLayer(f), "level cell " + std::to_string(f),
                     MenuArt::hexArea(kRadius),
                     [&face](px::Shape& s) { MenuArt::hexCell(s, kRadius, face); });
    }

    title_ = &MenuArt::textBox(*this, fonts, "title", 28, kTitleColours[0]);

    lock_ = &make<px::DisplayObject>();
    lock_->name = "mc_lock";
    auto& lockArt = MenuArt::picture(*lock_, art, "lock", kBadge, kBadge);
    lockArt.x = -kBadge / 2;
    lockArt.y = 26 - kBadge / 2;
    MenuArt::untouchable(*lock_);

    check_ = &make<px::DisplayObject>();
    check_->name = "mc_check";
    auto& tickArt = MenuArt::picture(*check_, art, "tick", kBadge, kBadge);
    tickArt.x = -kBadge / 2;
    tickArt.y = 26 - kBadge / 2;
    MenuArt::untouchable(*check_);
    setLook(LevelLook::Locked);
}

void LevelItem::setLook(LevelLook look) {
    const int frame = look == LevelLook::Locked ? 1 : look == LevelLook::Done ? 2 : 3;
    bg_->gotoAndStop(frame);
    lock_->visible = look == LevelLook::Locked;
    check_->visible = look == LevelLook::Done;
    glow_->visible = look == LevelLook::Current;
    auto& txt = MenuArt::field(*title_);
    txt.format.color = kTitleColours[frame - 1];
    txt.invalidate();
}

LevelLook LevelItem::look() const {
    switch (bg_->currentFrame()) {
        case 1:
            return LevelLook::Locked;
        case 2:
            return LevelLook::Done;
        default:
            return LevelLook::Current;
    }
}

bool LevelItem::canOpen() const {
    return bg_->currentFrame() != 1;
}

void LevelItem::centreTitle() {
    px::Rect b = title_->localBounds();
    title_->x = std::round(-b.w / 2);
    title_->y = std::round(-b.h / 2 - 7);
}

}  // namespace pondrix
