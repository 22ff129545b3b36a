/*
 * Keeps the theme names in one constexpr table and answers lookups in both directions from it: a
 * name is found by scanning, a position by a checked index. Nothing is built or changed at run
 * time, so the calls need no set-up and may come in any order.
 */
#include "shell/ThemeNames.h"

#include <array>

namespace pondrix {

namespace {

// The size is fixed at kCount: a name too many does not compile, but a name too few does, and
// leaves an empty entry at the end.
constexpr std::array<std::string_view, ThemeNames::kCount> kNames = {
    "Animals",     "Astronomy",   "Autumn",          "Backyard",
    "Bathroom",    "Beach",       "Birds",           "Boats",
    "Body",        "Buildings",   "Camping",         "Circus",
    "Wearables",   "Colors",      "Computers",       "Countries",
    "Dentist",     "Desserts",    "Family",          "Farm",
    "Feelings",    "Fish",        "Flowers",         "Food",
    "Fruits",      "Furniture",   "Geography",       "Halloween",
    "House",       "Insects",     "Kitchen",         "Metals",
    "Money",       "Music",       "Occupations",     "Ocean",
    "Plants",      "Restaurant",  "School",          "Science",
    "Shapes",      "Spices",      "Sports",          "Spring",
    "Summer",      "Time",        "Tools",           "Transportation",
    "Trees",       "Vacation",    "Valentine's Day", "Vegetables",
    "Water",       "Weapons",     "Weather",         "Winter",
    "Landforms",   "Business",    "Reptiles",        "History",
    "Energy",      "Graduation",  "Jewelry",         "Television",
    "Wedding",     "Art",         "Friends",         "Easter",
    "Anniversary", "Dancing",     "Military",        "Mythical",
    "Pirate",      "Post Office", "Leaders",
};

}  // namespace

// The span views static storage, so it stays valid for as long as the program runs.
std::span<const std::string_view> ThemeNames::all() {
    return kNames;
}

int ThemeNames::indexOf(std::string_view name) {
    // A linear scan over 75 short names is cheaper than building any index, and runs only while
    // documents are checked or a title icon is chosen.
    for (int i = 0; i < kCount; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    }
    // Because a miss is exactly -1, iconFrame turns it into 0 by adding 1, with no case of its
    // own.
    return -1;
}

std::string_view ThemeNames::at(int index) {
    // The array's own indexing checks nothing, so both ends are tested here: -1 and 75 give an
    // empty view, 74 gives "Leaders".
    if (index < 0 || index >= kCount) return {};
    return kNames[static_cast<std::size_t>(index)];
}

}  // namespace pondrix
