/*
 * Builds a honeycomb cell once from named parts, then changes its look by switching their
 * visibility alone. The constructor makes all the parts and ends by putting the cell in the locked
 * look. No look is stored: canOpen reads the answer back from the lock that setLook shows or
 * hides.
 */
#include "menus/QuestItem.h"

#include "engine/Bitmap.h"
#include "engine/PictureCache.h"
#include "engine/Shape.h"
#include "engine/VectorImage.h"
#include "menus/HexGlow.h"
#include "menus/HexTouchArea.h"
#include "menus/MenuArt.h"
#include "menus/ThemeIcon.h"

namespace pondrix {

namespace {
constexpr double kIcon = 74;
constexpr double kLock = 36;
constexpr double kTick = 38;
}  // namespace

QuestItem::QuestItem(px::ArtLibrary& art, px::PictureCache& pictures) {
    glow_ = &make<HexGlow>(kRadius, 18);
    glow_->name = "mc_hexa_glow";
    glow_->visible = false;

    make<HexTouchArea>(kRadius).name = "hit";
    pictures
        .add(*this, "quest cell", MenuArt::hexArea(kRadius),
             [](px::Shape& s) { MenuArt::hexCell(s, kRadius, MenuArt::kHoney); })
        .name = "BG";

    icon_ = &make<ThemeIcon>(art, kIcon);
    icon_->name = "gr";
    // Half the size is taken off to centre the icon on the cell, and 3 more lift it: at size 74 it
    // sits at (-37, -40).
    icon_->x = -kIcon / 2;
    icon_->y = -kIcon / 2 - 3;

    // The cover's radius is 62 against the cell's 66, so the cell's rim stays uncovered.
    dark_ = &pictures.add(*this, "quest cover", MenuArt::hexArea(kRadius), [](px::Shape& s) {
        s.fillPolygon(px::Shape::hexagonPoints({0, -1}, kRadius - 4),
                      px::Color::hex(0x101B38, 150));
    });
    dark_->name = "mc_hexa_dark";

    lock_ = &make<px::DisplayObject>();
    lock_->name = "mc_lock";
    // A badge in the corner, where the tick of a done quest goes, so the theme icon shows too.
    auto& lockArt = MenuArt::picture(*lock_, art, "lock", kLock, kLock);
    lockArt.x = 20;
    lockArt.y = 18;
    MenuArt::untouchable(*lock_);

    check_ = &make<px::DisplayObject>();
    check_->name = "mc_check";
    auto& tickArt = MenuArt::picture(*check_, art, "tick", kTick, kTick);
    tickArt.x = 18;
    tickArt.y = 16;
    MenuArt::untouchable(*check_);
    setLook(QuestLook::Locked);
}

// Each part is set on every call, so nothing of the former look remains.
void QuestItem::setLook(QuestLook look) {
    check_->visible = look == QuestLook::Done;
    lock_->visible = look == QuestLook::Locked;
    dark_->visible = look == QuestLook::Locked;
    glow_->visible = look == QuestLook::Current;
}

// Hiding the lock by other means than setLook would make this true as well.
bool QuestItem::canOpen() const {
    return !lock_->visible;
}

}  // namespace pondrix
