#pragma once
// The glow around the current level or quest: a soft golden halo about a honeycomb cell that
// breathes slowly while it is shown.

#include "engine/MovieClip.h"

namespace pondrix {

/// A halo about (0, 0) behind a cell of outer radius r, reaching spread units beyond it at
/// most (its breathing only shrinks it). It plays only while visible.
class HexGlow : public px::MovieClip {
public:
    /// Builds the halo for a cell of outer radius r, reaching spread units beyond it.
    HexGlow(double r, double spread);
    /// Breathes on while visible; a hidden glow costs nothing.
    void enterFrame(double dtMs) override;
    /// The class name shown in tree dumps.
    const char* className() const override { return "HexGlow"; }

    /// Frames in one breath.
    static constexpr int kFrames = 48;

private:
    void look(int frame);
    px::DisplayObject* halo_;
};

}  // namespace pondrix
