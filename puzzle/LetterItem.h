#pragma once
// One hexagonal letter tile of the board. Its origin is the hexagon's centre, so it grows from
// its middle when it comes in and shrinks onto its slot letter when it flies.
//
// Parts: BG (the hexagon: frame 1 the normal look, frames 2 and on the word colours of the test
// build), mc_light (the lit look, faded by the highlight sequences), mc_text (the letter),
// mc_text_hint (the letter's number in its word, test build only) and mc_hit (the touch area,
// the hexagon itself, on top of everything). The tile plays "startHighlight" to light up and
// "stopHighlight" to go back to normal.

#include <optional>
#include <string>

#include "engine/MovieClip.h"
#include "engine/Shape.h"

namespace pondrix {

class PlayfieldHost;

/// A tile. The host outlives it.
class LetterItem : public px::MovieClip {
public:
    /// The hexagon's width and height in board units (flat top and bottom).
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 173.20508075688772;

    /// A tile showing letter at row and column of the board; host must outlive it.
    LetterItem(PlayfieldHost& host, char letter, int row, int column);

    char letter;         ///< its letter in capitals
    int i;               ///< row
    int j;               ///< column
    bool inUse = false;  ///< part of the path being traced

    /// Lights the tile / returns it to normal, as short animations.
    void startHighlight();
    /// Ends the highlight.
    void stopHighlight();
    /// Whether the tile is lit or lighting up.
    bool lit() const;

    /// Test build: shows the letter's number in its word and the colour of word wordIndex
    /// (the number's picture comes with showLetter).
    void showTestMark(int wordIndex, int number);
    /// Shows the letter (and the number, in the test build) through the text snapshot, drawn
    /// for pxPerUnit device pixels per tile unit. Called once the board has its final scale,
    /// so letters are neither blurred nor grainy.
    void showLetter(double pxPerUnit);

    /// The tile's parts: the background clip, the letter, the hint mark and the touch area.
    px::MovieClip& bg() { return *bg_; }
    px::DisplayObject& textPart() { return *text_; }
    px::DisplayObject& hintPart() { return *hint_; }
    px::DisplayObject& hitArea() { return *hit_; }

    /// Where a finger moving in a straight line from stage point a to b enters the tile's core
    /// (the touch area less a thin rim), as the share of the way from a (0) to b (1); none when
    /// it misses the core or starts on the tile. Grazing an edge or the corner between tiles
    /// passes them by.
    std::optional<double> entryAlong(px::Point a, px::Point b) const;

    /// The tile whose touch area is target, or null.
    static LetterItem* fromHitArea(px::DisplayObject* target);

    /// The class name shown in tree dumps.
    const char* className() const override { return "LetterItem"; }

private:
    void showLight(int frame);
    void setLabel(px::DisplayObject& part, const std::string& text, double unitsHigh,
                  double pxPerUnit);
    void placeLabels();

    PlayfieldHost& host_;
    px::MovieClip* bg_ = nullptr;
    px::Shape* light_ = nullptr;
    bool lightDrawn_ = false;  // the lit look is drawn on first need
    px::DisplayObject* text_ = nullptr;
    px::DisplayObject* hint_ = nullptr;
    px::Shape* hit_ = nullptr;
    int number_ = 0;
};

}  // namespace pondrix
