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
/// its hexagon. The fonts, the art library and the pictures must outlive it.
class LevelItem : public MainButtonCenter {
public:
    /// Builds the cell's parts, locked until setLook says otherwise.
    LevelItem(px::FontLibrary& fonts, px::ArtLibrary& art, px::PictureCache& pictures);

    int i = 0;          ///< the level index
    bool done = false;  ///< whether the level was marked done when the list was built

    /// Gives the item a look; the title's snapshot must be taken again afterwards.
    void setLook(LevelLook look);
    /// The look, read from the background's frame.
    LevelLook look() const;
    /// Whether the level may be opened outside a test build: the background is not on frame 1.
    bool canOpen() const;
    /// The title container (its field is "txt").
    px::DisplayObject& title() { return *title_; }
    /// Centres the title's snapshot on the cell.
    void centreTitle();

    /// The cell's outer radius.
    static constexpr double kRadius = 42;
    /// The class name shown in tree dumps.
    const char* className() const override { return "LevelItem"; }

private:
    px::MovieClip* bg_;
    px::DisplayObject* title_;
    px::DisplayObject* lock_;
    px::DisplayObject* check_;
    HexGlow* glow_;
};

}  // namespace pondrix
