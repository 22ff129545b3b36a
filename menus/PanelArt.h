#pragma once
// The drawn parts of the small panels over a screen (hints, settings, rate, exit): the rounded
// panel with its title, a round close button, tinted rows and their texts, icons and buttons.

#include <string>

#include "engine/Geometry.h"
#include "engine/TextField.h"
#include "menus/MenuArt.h"

namespace px {
class ArtLibrary;
class DisplayObject;
class FontLibrary;
class Shape;
}  // namespace px

namespace pondrix {

class GameContext;
class MainButtonTint;

/// Builders of the panels' drawn parts, in design units.
class PanelArt {
public:
    /// The panels' width.
    static constexpr double kWidth = 440;
    /// The height of the title band at the top of a panel.
    static constexpr double kTitleHeight = 76;

    /// Draws the panel's face (w x h from (0, 0)) into a shape named "panel" added to parent.
    static px::Shape& panel(px::DisplayObject& parent, double w, double h);
    /// Redraws a face made by panel at a new height.
    static void resize(px::Shape& panel, double w, double h);
    /// Adds the centred title text "title" of a panel w wide.
    static px::DisplayObject& title(px::DisplayObject& parent, GameContext& game, double w);
    /// Adds the round close button "backBtn" at the panel's top right corner.
    static px::DisplayObject& closeButton(px::DisplayObject& parent, GameContext& game, double w);
    /// Adds a row named name of w x h with the tinted press feedback (its clip "BG").
    static MainButtonTint& row(px::DisplayObject& parent, const std::string& name, double w,
                               double h);
    /// Adds a round icon named "gr" of diameter d showing the art name, centred on (x, y).
    static px::DisplayObject& icon(px::DisplayObject& parent, GameContext& game,
                                   const std::string& art, px::Point centre, double d);
    /// Adds a text container name with the text set and snapshotted, in a field width wide (0:
    /// as wide as its text), placed in it by align.
    static px::DisplayObject& text(px::DisplayObject& parent, GameContext& game,
                                   const std::string& name, const std::string& text, double size,
                                   px::Color color, px::Point at, double width = 0,
                                   bool bold = true, px::TextAlign align = px::TextAlign::Left);
    /// Adds a pill button named name, w x h at (x, y), with its label.
    static px::DisplayObject& button(px::DisplayObject& parent, GameContext& game,
                                     const std::string& name, const std::string& label,
                                     px::Rect area, const FacePalette& colours);
    /// Sets a text made by text (or a button's label) and snapshots it again.
    static void setText(GameContext& game, px::DisplayObject& part, const std::string& text);

    /// The panel's ink colour for texts.
    static constexpr px::Color kInk = px::Color::hex(0x1E3264);
    /// The softer colour of second texts.
    static constexpr px::Color kSoftInk = px::Color::hex(0x5A6C96);
};

}  // namespace pondrix
