/*
 * Keeps a level's look apart from the parts that draw it, so a cell can be given its look long
 * before it has children. setLook() stores the look; build() later makes the parts and ends with
 * showLook(), which turns the stored look into a background frame, a title colour and the visible
 * badge or glow.
 */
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

LevelItem::LevelItem(px::FontLibrary& fonts, px::ArtLibrary& art, px::PictureCache& pictures)
    : fonts_(fonts), art_(art), pictures_(pictures) {}

void LevelItem::build() {
    // title() and centreTitle() call this each time, so without the guard they would add a second
    // set of children.
    if (built()) return;
    glow_ = &make<HexGlow>(kRadius, 10);
    glow_->name = "mc_hexa_glow";
    glow_->visible = false;

    make<HexTouchArea>(kRadius).name = "hit";
    bg_ = &make<px::MovieClip>(3, 0);
    bg_->name = "BG";
    MenuArt::untouchable(*bg_);
    const FacePalette* faces[] = {&MenuArt::kSlate, &MenuArt::kHoney, &MenuArt::kCream};
    for (int f = 1; f <= 3; ++f) {
        // Refers to the palette in MenuArt, not to the local array, so the drawing callback
        // doesn't depend on this function's locals.
        const FacePalette& face = *faces[f - 1];
        pictures_.add(bg_->frameLayer(f), "level cell " + std::to_string(f),
                      MenuArt::hexArea(kRadius),
                      [&face](px::Shape& s) { MenuArt::hexCell(s, kRadius, face); });
    }

    title_ = &MenuArt::textBox(*this, fonts_, "title", 28, kTitleColours[0]);

    lock_ = &make<px::DisplayObject>();
    lock_->name = "mc_lock";
    auto& lockArt = MenuArt::picture(*lock_, art_, "lock", kBadge, kBadge);
    lockArt.x = -kBadge / 2;
    // With kBadge 28 the picture spans y 12 to 40, its middle 26 below the cell's centre.
    lockArt.y = 26 - kBadge / 2;
    MenuArt::untouchable(*lock_);

    check_ = &make<px::DisplayObject>();
    check_->name = "mc_check";
    auto& tickArt = MenuArt::picture(*check_, art_, "tick", kBadge, kBadge);
    tickArt.x = -kBadge / 2;
    tickArt.y = 26 - kBadge / 2;
    MenuArt::untouchable(*check_);
    showLook();
}

void LevelItem::setLook(LevelLook look) {
    look_ = look;
    if (built()) showLook();
}

void LevelItem::showLook() {
    const int frame = look_ == LevelLook::Locked ? 1 : look_ == LevelLook::Done ? 2 : 3;
    bg_->gotoAndStop(frame);
    lock_->visible = look_ == LevelLook::Locked;
    check_->visible = look_ == LevelLook::Done;
    glow_->visible = look_ == LevelLook::Current;
    auto& txt = MenuArt::field(*title_);
    txt.format.color = kTitleColours[frame - 1];
    txt.invalidate();
}

void LevelItem::centreTitle() {
    build();
    px::Rect b = title_->localBounds();
    // Whole units, 7 above centre: a 60 by 30 title goes to (-30, -22) and ends at y 8, above the
    // badge.
    title_->x = std::round(-b.w / 2);
    title_->y = std::round(-b.h / 2 - 7);
}

}  // namespace pondrix
