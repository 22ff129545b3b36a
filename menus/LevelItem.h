#pragma once
// One level of the level list: a honeycomb cell with the level's name, and a lock, a tick or
// a glow for its look.

#include <string>

#include "menus/MainButtonCenter.h"

namespace px {
class ArtLibrary;
class FontLibrary;
class MovieClip;
class PictureCache;
}  // namespace px

namespace pondrix {

class HexGlow;

/// How a level item shows its level.
enum class LevelLook {
    Locked,   ///< not open yet: slate cell, lock
    Done,     ///< solved: honey cell, tick
    Current,  ///< the next level to play: bright cell with a glow
};

/// A level item, drawn about its centre. Its parts: the glow `mc_hexa_glow`, the three-frame
/// background `BG` (1 locked, 2 done, 3 current), the name `title` (a text container whose
/// snapshot the screen takes), the lock `mc_lock` and the tick `mc_check`; it takes touches on
/// its hexagon. The parts are made only when the item is first shown (build), so a list of
/// thousands of levels costs little more than the few on screen. The fonts, the art library
/// and the pictures must outlive it.
class LevelItem : public MainButtonCenter {
public:
    /// A locked item without its parts yet.
    LevelItem(px::FontLibrary& fonts, px::ArtLibrary& art, px::PictureCache& pictures);

    int i = 0;          ///< the level index
    bool done = false;  ///< whether the level was marked done when the list was built

    /// Makes the cell's parts in the look it has, if not made yet.
    void build();
    /// Whether the parts have been made.
    bool built() const { return bg_ != nullptr; }
    /// Gives the item a look; the title's snapshot must be taken again afterwards.
    void setLook(LevelLook look);
    /// The look the item shows.
    LevelLook look() const { return look_; }
    /// Whether the level may be opened outside a test build: it is not locked.
    bool canOpen() const { return look_ != LevelLook::Locked; }
    /// The title container (its field is "txt"), made with the parts.
    px::DisplayObject& title() {
        build();
        return *title_;
    }
    /// Centres the title's snapshot on the cell.
    void centreTitle();

    /// The cell's outer radius.
    static constexpr double kRadius = 42;
    /// The class name shown in tree dumps.
    const char* className() const override { return "LevelItem"; }

private:
    void showLook();
    px::FontLibrary& fonts_;
    px::ArtLibrary& art_;
    px::PictureCache& pictures_;
    LevelLook look_ = LevelLook::Locked;
    px::MovieClip* bg_ = nullptr;
    px::DisplayObject* title_ = nullptr;
    px::DisplayObject* lock_ = nullptr;
    px::DisplayObject* check_ = nullptr;
    HexGlow* glow_ = nullptr;
};

}  // namespace pondrix
