#include "menus/LevelGroup.h"

#include <cmath>
#include <string>

#include "menus/LevelItem.h"

namespace pondrix {

namespace {
constexpr double kPad = 9;    // room for the glow above and below the cells
constexpr double kStep = 78;  // between the centres of neighbouring cells
constexpr double kDrop = 38;  // how much lower the odd cells sit
}  // namespace

LevelGroup::LevelGroup(px::FontLibrary& fonts, px::ArtLibrary& art, px::PictureCache& pictures) {
    // Only the cells take touches, not the gaps between them.
    mouseEnabled = false;
    const double half = LevelItem::kRadius * std::sqrt(3.0) / 2;
    for (int j = 0; j < kItems; ++j) {
        auto& item = make<LevelItem>(fonts, art, pictures);
        item.name = "item_" + std::to_string(j);
        item.x = kWidth / 2 + (j - 2) * kStep;
        item.y = kPad + half + (j % 2 ? kDrop : 0);
        items_[static_cast<std::size_t>(j)] = &item;
    }
}

}  // namespace pondrix
