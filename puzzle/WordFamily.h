#pragma once
// Tells whether two words are forms of one word: a plural (CAT, CATS; BERRY, BERRIES; WOLF,
// WOLVES; MOUSE, MICE), a verb form (BAKE, BAKED, BAKING; SWIM, SWIMMER) or a comparison (COLD,
// COLDER). A board that holds both reads as one word hidden twice, so the generator never puts
// two words of one family on a board and the content review counts boards that do.

#include <string_view>

namespace pondrix {

/// The word-family rule of the boards.
class WordFamily {
public:
    /// True when a and b (capitals) are the same word or one is a form of the other.
    static bool related(std::string_view a, std::string_view b);
};

}  // namespace pondrix
