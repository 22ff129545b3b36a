/*
 * Supplies the fixed vocabulary that tests build content from, without reading a word file. The
 * raw table is built once and shared, while the loading function makes a new WordLists from it on
 * each call, so a test can change its copy without touching another's. The table's size matters to
 * its users: the competition test expects thirty games to give every theme exactly three, which
 * holds because there are ten themes.
 */
#pragma once
// Small word lists of ten themes for tests: enough words of three to nine letters to fill every
// board shape, few enough to read.

#include <string_view>
#include <vector>

#include "puzzle/WordLists.h"

namespace pondrix::fixture {

// Both the theme and its words are views, so they must point at text that outlives the table. The
// string literals used here last for the whole program.
struct ThemeWords {
    std::string_view theme;
    std::vector<std::string_view> words;
};

// The table is a local static: it is built on the first call, and later calls return the same
// object, so the reference stays valid until the program ends. Every theme has thirty words in
// capitals. Some words belong to two themes, such as KIWI in Birds and Fruits, ORANGE in Fruits
// and Colors, and CORAL in Colors and Ocean, so a word doesn't identify its theme. Changing the
// words or their order can change what a given seed builds.
inline const std::vector<ThemeWords>& themeWords() {
    static const std::vector<ThemeWords> lists = {
        {"Animals", {"BEAR",    "LION",  "TIGER",  "ZEBRA",  "HORSE",  "MOUSE",  "CAMEL",  "OTTER",
                     "PANDA",   "KOALA", "RABBIT", "DONKEY", "MONKEY", "BADGER", "BEAVER", "FERRET",
                     "GIRAFFE", "HIPPO", "RHINO",  "SLOTH",  "LLAMA",  "BISON",  "MOOSE",  "WOLF",
                     "FOX",     "DEER",  "GOAT",   "SHEEP",  "LEMUR",  "HYENA"}},
        {"Birds",
         {"ROBIN",  "EAGLE", "HAWK",   "OWL",     "CROW",    "RAVEN",  "SWAN",    "GOOSE",
          "DUCK",   "FINCH", "WREN",   "SPARROW", "PIGEON",  "DOVE",   "PARROT",  "MACAW",
          "CANARY", "HERON", "CRANE",  "STORK",   "PELICAN", "PUFFIN", "PENGUIN", "OSTRICH",
          "EMU",    "KIWI",  "FALCON", "CONDOR",  "VULTURE", "MAGPIE"}},
        {"Fruits",
         {"APPLE",   "PEAR",   "PLUM",    "PEACH",     "CHERRY",    "GRAPE",    "MANGO",  "PAPAYA",
          "BANANA",  "LEMON",  "LIME",    "ORANGE",    "MELON",     "KIWI",     "FIG",    "DATE",
          "OLIVE",   "GUAVA",  "APRICOT", "AVOCADO",   "COCONUT",   "LYCHEE",   "QUINCE", "BERRY",
          "CURRANT", "RAISIN", "PRUNE",   "TANGERINE", "PINEAPPLE", "NECTARINE"}},
        {"Colors", {"RED",     "BLUE",   "GREEN", "YELLOW", "ORANGE", "PURPLE",  "PINK",   "BROWN",
                    "BLACK",   "WHITE",  "GRAY",  "SILVER", "GOLD",   "BEIGE",   "CORAL",  "CREAM",
                    "CRIMSON", "CYAN",   "AMBER", "AQUA",   "AZURE",  "BRONZE",  "COPPER", "EBONY",
                    "EMERALD", "INDIGO", "IVORY", "JADE",   "KHAKI",  "LAVENDER"}},
        {"Sports", {"SOCCER",   "TENNIS",  "GOLF",     "RUGBY",    "HOCKEY",    "CRICKET",
                    "BOXING",   "JUDO",    "KARATE",   "SKIING",   "ROWING",    "SAILING",
                    "CYCLING",  "RUNNING", "SWIMMING", "DIVING",   "FENCING",   "ARCHERY",
                    "BOWLING",  "CURLING", "POLO",     "SQUASH",   "BADMINTON", "BASEBALL",
                    "SOFTBALL", "NETBALL", "HANDBALL", "LACROSSE", "SURFING",   "SKATING"}},
        {"Kitchen",
         {"OVEN",   "STOVE", "SINK",     "FRIDGE", "KETTLE", "TOASTER", "BLENDER", "MIXER",
          "WHISK",  "LADLE", "SPATULA",  "SPOON",  "FORK",   "KNIFE",   "PLATE",   "BOWL",
          "CUP",    "MUG",   "GLASS",    "PAN",    "POT",    "SKILLET", "WOK",     "GRATER",
          "PEELER", "SIEVE", "COLANDER", "TONGS",  "APRON",  "TIMER"}},
        {"Weather",
         {"RAIN",    "SNOW",      "HAIL",  "SLEET",   "FOG",      "MIST",    "CLOUD",   "STORM",
          "THUNDER", "LIGHTNING", "WIND",  "BREEZE",  "GALE",     "TORNADO", "CYCLONE", "HURRICANE",
          "TYPHOON", "DROUGHT",   "FLOOD", "FROST",   "ICE",      "DEW",     "DRIZZLE", "SHOWER",
          "SUNNY",   "CLOUDY",    "HUMID", "MONSOON", "BLIZZARD", "RAINBOW"}},
        {"Music",
         {"PIANO", "GUITAR",  "VIOLIN",    "CELLO",    "FLUTE",   "DRUM",     "HARP",  "OBOE",
          "TUBA",  "TRUMPET", "SAXOPHONE", "CLARINET", "BASSOON", "TROMBONE", "BANJO", "UKULELE",
          "ORGAN", "CHORD",   "MELODY",    "RHYTHM",   "TEMPO",   "TUNE",     "SONG",  "OPERA",
          "CHOIR", "BAND",    "CONCERT",   "SYMPHONY", "NOTE",    "SCALE"}},
        {"Tools", {"HAMMER", "SAW",     "DRILL", "WRENCH", "PLIERS",  "CHISEL", "FILE",   "LEVEL",
                   "RULER",  "CLAMP",   "VISE",  "AXE",    "HATCHET", "SHOVEL", "SPADE",  "RAKE",
                   "HOE",    "TROWEL",  "SCREW", "NAIL",   "BOLT",    "NUT",    "WASHER", "RIVET",
                   "SANDER", "GRINDER", "LATHE", "ROUTER", "PLANE",   "AWL"}},
        {"Ocean",
         {"WAVE",    "TIDE",   "REEF",    "CORAL",   "SHARK",    "WHALE",   "DOLPHIN", "SQUID",
          "OCTOPUS", "CRAB",   "LOBSTER", "SHRIMP",  "CLAM",     "OYSTER",  "MUSSEL",  "SCALLOP",
          "URCHIN",  "SPONGE", "KELP",    "SEAWEED", "PLANKTON", "CURRENT", "TRENCH",  "ABYSS",
          "LAGOON",  "BAY",    "GULF",    "STRAIT",  "ISLAND",   "ATOLL"}},
    };
    return lists;
}

/// The lists above as loaded word lists.
inline WordLists wordLists() {
    // A new object for each call, returned by value, so the caller owns it. ContentBuilder tests
    // keep it in a local variable that outlives the builder and validator using it.
    WordLists lists;
    // Themes are added in table order, so the lists are filled the same way on every call. That
    // matters to tests that compare two builds made from the same seed.
    for (const ThemeWords& t : themeWords()) lists.addWords(t.theme, t.words);
    return lists;
}

}  // namespace pondrix::fixture
