#pragma once
// Texts shown as pictures of themselves: the live field stays hidden and a picture of the
// container, taken at least at twice its size, stands in for it.

#include <optional>
#include <string>

namespace px {
class DisplayObject;
class Renderer;
}  // namespace px

namespace pondrix {

/// Takes text snapshots with one renderer, which must outlive it.
class TextSnapshot {
public:
    /// Takes pictures with renderer.
    explicit TextSnapshot(px::Renderer& renderer);

    /// Sets container's child "txt" to text (when given and different from its plain text),
    /// then replaces the container's picture "snap" with a new one. deviceScale is the
    /// shell's scale, so pictures stay crisp on dense screens.
    void apply(px::DisplayObject& container, std::optional<std::string> text, double deviceScale);

private:
    px::Renderer& renderer_;
};

}  // namespace pondrix
