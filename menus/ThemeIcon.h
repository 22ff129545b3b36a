#pragma once
// The theme icon of a quest: a clip of 75 frames, frame n showing the icon of the n-th theme
// of the theme names list.

#include "engine/MovieClip.h"

namespace px {
class ArtLibrary;
class Bitmap;
class VectorImage;
}  // namespace px

namespace pondrix {

/// The icon clip `gr`, size x size units from (0, 0). The art library must outlive it.
class ThemeIcon : public px::MovieClip {
public:
    /// Builds the untouchable clip of size x size units.
    ThemeIcon(px::ArtLibrary& art, double size);
    /// Shows the icon of icon frame `frame` (1 to 75); any other frame, for a theme name that
    /// is not in the list, shows a question mark instead of a wrong picture.
    void showTheme(int frame);
    /// Whether the question mark is shown.
    bool unknown() const;
    /// The class name shown in tree dumps.
    const char* className() const override { return "ThemeIcon"; }

private:
    void look(int frame);
    px::ArtLibrary& art_;
    double size_;
    px::Bitmap* picture_;
    px::VectorImage* question_;
};

}  // namespace pondrix
