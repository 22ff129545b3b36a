#pragma once
// Texts shown as pictures of themselves: the live field stays hidden and a picture of the
// container, taken at least at twice its size (or, for texts never scaled up, at exactly the
// pixels they are shown at), stands in for it.

#include <optional>
#include <string>

namespace px {
class DisplayObject;
class Renderer;
}  // namespace px

namespace pondrix {

/// How dense a text snapshot's picture is.
enum class SnapDensity {
    /// At least twice the design size: texts that grow later stay crisp.
    AtLeastDouble,
    /// Exactly the device pixels the text is shown at: a picture drawn denser and then shrunk
    /// by a ratio below 2 spaces small glyphs unevenly by a pixel.
    AsShown,
};

/// Takes text snapshots with one renderer, which must outlive it.
class TextSnapshot {
public:
    /// Takes pictures with renderer.
    explicit TextSnapshot(px::Renderer& renderer);

    /// Sets container's child "txt" to text (when given and different from its plain text),
    /// then replaces the container's picture "snap" with a new one. deviceScale is the
    /// shell's scale, so pictures stay crisp on dense screens.
    void apply(px::DisplayObject& container, std::optional<std::string> text, double deviceScale,
               SnapDensity density = SnapDensity::AtLeastDouble);

private:
    px::Renderer& renderer_;
};

}  // namespace pondrix
