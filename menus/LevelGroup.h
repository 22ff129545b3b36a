#pragma once
// A group of five levels of the level list: five honeycomb cells in a zigzag row.

#include <array>

#include "engine/DisplayObject.h"
#include "shell/DesignSize.h"

namespace px {
class ArtLibrary;
class FontLibrary;
class PictureCache;
}  // namespace px

namespace pondrix {

class LevelItem;

/// The group clip: items `item_0` to `item_4` inside a fixed frame of kWidth x kHeight from
/// (0, 0), so every group has the same size whatever its items show (a glow stays inside it).
class LevelGroup : public px::DisplayObject {
public:
    /// The fonts, the art library and the pictures must outlive the group.
    LevelGroup(px::FontLibrary& fonts, px::ArtLibrary& art, px::PictureCache& pictures);

    /// Item j (0 to 4).
    LevelItem& item(int j) const { return *items_[static_cast<std::size_t>(j)]; }

    /// Levels in a group.
    static constexpr int kItems = 5;
    /// The group's frame, the room for its glows included.
    static constexpr double kWidth = kDesignWidth;
    static constexpr double kHeight = 129;
    /// The group's fixed frame.
    px::Rect contentBounds() const override { return {0, 0, kWidth, kHeight}; }
    /// The class name shown in tree dumps.
    const char* className() const override { return "LevelGroup"; }

private:
    std::array<LevelItem*, kItems> items_{};
};

}  // namespace pondrix
