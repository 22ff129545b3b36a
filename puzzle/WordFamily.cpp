#include "puzzle/WordFamily.h"

#include <array>
#include <string>

namespace pondrix {

namespace {

// Endings that make another form of a word when added to it whole.
constexpr std::array<std::string_view, 8> kEndings = {"S",  "ES",  "ED",  "ING",
                                                      "ER", "ERS", "EST", "LY"};
// Endings added to a word that ends in E (BAKE, BAKED, BAKER).
constexpr std::array<std::string_view, 4> kAfterE = {"D", "R", "RS", "ST"};

// Plurals that follow no ending rule.
struct Irregular {
    std::string_view one;
    std::string_view many;
};
constexpr std::array<Irregular, 12> kIrregular = {{{"MOUSE", "MICE"},
                                                   {"GOOSE", "GEESE"},
                                                   {"TOOTH", "TEETH"},
                                                   {"FOOT", "FEET"},
                                                   {"MAN", "MEN"},
                                                   {"CHILD", "CHILDREN"},
                                                   {"OX", "OXEN"},
                                                   {"PERSON", "PEOPLE"},
                                                   {"CACTUS", "CACTI"},
                                                   {"FUNGUS", "FUNGI"},
                                                   {"LOUSE", "LICE"},
                                                   {"DIE", "DICE"}}};

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool isVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// True when `longer` is `base` with one of `endings` added.
template <std::size_t N>
bool addsEnding(std::string_view base, std::string_view longer,
                const std::array<std::string_view, N>& endings) {
    if (longer.size() <= base.size() || longer.substr(0, base.size()) != base) return false;
    const std::string_view rest = longer.substr(base.size());
    for (std::string_view e : endings) {
        if (rest == e) return true;
    }
    return false;
}

// True when `longer` is a form of the shorter `word`.
bool isFormOf(std::string_view word, std::string_view longer) {
    if (addsEnding(word, longer, kEndings)) return true;
    const char last = word.back();
    const std::string_view stem = word.substr(0, word.size() - 1);
    // BERRY, BERRIES; CARRY, CARRIED; HAPPY, HAPPILY.
    static constexpr std::array<std::string_view, 5> kFromY = {"IES", "IED", "IER", "IEST", "ILY"};
    if (last == 'Y' && word.size() > 2 && addsEnding(stem, longer, kFromY)) return true;
    // BAKE, BAKING, BAKED, BAKER.
    static constexpr std::array<std::string_view, 2> kFromE = {"ING", "IST"};
    if (last == 'E' && (addsEnding(stem, longer, kFromE) || addsEnding(word, longer, kAfterE)))
        return true;
    // WOLF, WOLVES; KNIFE, KNIVES.
    static constexpr std::array<std::string_view, 1> kVes = {"VES"};
    if (last == 'F' && addsEnding(stem, longer, kVes)) return true;
    if (endsWith(word, "FE") && addsEnding(word.substr(0, word.size() - 2), longer, kVes))
        return true;
    // SWIM, SWIMMING, SWIMMER; HOP, HOPPED: a doubled last consonant.
    if (word.size() >= 3 && !isVowel(last) && isVowel(word[word.size() - 2])) {
        static constexpr std::array<std::string_view, 4> kDoubled = {"ING", "ED", "ER", "ERS"};
        const std::string doubled = std::string(word) + last;
        if (addsEnding(doubled, longer, kDoubled)) return true;
    }
    // FIREMAN, FIREMEN.
    if (endsWith(word, "MAN") && longer.size() == word.size() &&
        longer.substr(0, word.size() - 3) == word.substr(0, word.size() - 3) &&
        endsWith(longer, "MEN"))
        return true;
    for (const Irregular& i : kIrregular) {
        if (word == i.one && longer == i.many) return true;
    }
    return false;
}

}  // namespace

bool WordFamily::related(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    for (const Irregular& i : kIrregular) {
        if ((a == i.one && b == i.many) || (a == i.many && b == i.one)) return true;
    }
    if (a.size() > b.size()) std::swap(a, b);
    if (isFormOf(a, b)) return true;
    // FIREMAN and FIREMEN have one length; try the other way round as well.
    return a.size() == b.size() && isFormOf(b, a);
}

}  // namespace pondrix
