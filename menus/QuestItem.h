#pragma once
// One quest of the quest screen: a honeycomb cell with the icon of the quest's theme, and a
// tick, a lock with a dark cover, or a glow.

#include "menus/MainButtonCenter.h"

namespace px {
class ArtLibrary;
class PictureCache;
}  // namespace px

namespace pondrix {

class HexGlow;
class ThemeIcon;

/// How a quest item shows its quest.
enum class QuestLook {
    Done,     ///< solved: tick
    Locked,   ///< not open yet: dark cover and lock
    Current,  ///< the next quest to play: glow
};

/// A quest item, drawn about its centre. Its parts: the glow `mc_hexa_glow`, the cell `BG`,
/// the theme icon `gr`, the dark cover `mc_hexa_dark`, the lock `mc_lock` and the tick
/// `mc_check`; it takes touches on its hexagon. The art library and the pictures must outlive
/// it.
class QuestItem : public MainButtonCenter {
public:
    /// Builds the cell's parts; setLook gives it its look.
    QuestItem(px::ArtLibrary& art, px::PictureCache& pictures);

    int i = 0;  ///< the quest index

    /// Gives the item a look (glow, tick, lock and cover together).
    void setLook(QuestLook look);
    /// Whether the quest may be opened outside a test build: its lock is hidden.
    bool canOpen() const;
    /// The parts: the theme icon `gr`, the tick, the lock, the dark cover and the glow.
    ThemeIcon& icon() { return *icon_; }
    px::DisplayObject& tick() { return *check_; }
    px::DisplayObject& lock() { return *lock_; }
    px::DisplayObject& cover() { return *dark_; }
    HexGlow& glow() { return *glow_; }

    /// The cell's outer radius.
    static constexpr double kRadius = 66;
    /// The class name shown in tree dumps.
    const char* className() const override { return "QuestItem"; }

private:
    HexGlow* glow_;
    ThemeIcon* icon_;
    px::DisplayObject* dark_;
    px::DisplayObject* lock_;
    px::DisplayObject* check_;
};

}  // namespace pondrix
