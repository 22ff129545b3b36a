#pragma once
// The fixed list of the game's 75 theme names. Every quest and every competition puzzle names its
// theme by one of them, and a theme's icon is the frame of its position in this list, so the order
// must match the 75-frame icon clip.

#include <span>
#include <string_view>

namespace pondrix {

/// The theme names in icon order, looked up by name or by position.
class ThemeNames {
public:
    /// Number of themes in the list.
    static constexpr int kCount = 75;

    /// All theme names in their fixed order (`categoriesArray`).
    static std::span<const std::string_view> all();

    /// Position of a name in the list (counted from 0), or -1 when the name is not a theme.
    /// The comparison is exact: "animals" is not "Animals".
    static int indexOf(std::string_view name);

    /// Icon frame of a theme (position + 1, from 1 to 75), or 0 when the name is not a theme.
    static int iconFrame(std::string_view name) { return indexOf(name) + 1; }

    /// Name at a position of the list; empty for a position outside it.
    static std::string_view at(int index);
};

}  // namespace pondrix
