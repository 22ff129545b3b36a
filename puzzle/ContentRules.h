#pragma once
// The editorial rules of the game's content, shared by the builder that follows them and the
// review that checks the shipped documents against them.

namespace pondrix {

class Blocklist;
class FirstWords;
class WordCommonness;

/// What the content builder must keep to, beyond a valid board.
struct ContentRules {
    /// Quests of the whole game (levels and competition) a word may appear in.
    static constexpr int kMaxUses = 4;
    /// Quests that must lie between two uses of a word, in every player's order.
    static constexpr int kMinGap = 30;
    /// The first levels, which keep to the most common words, and the list size they use.
    static constexpr int kCommonLevels = 25;
    static constexpr int kCommonSize = 35;
    /// The very first levels, which teach the game with the commonest words of all.
    static constexpr int kTeachingLevels = 5;
    static constexpr int kTeachingSize = 20;
    /// Words every theme list holds at least.
    static constexpr int kMinThemeWords = 60;
    /// Levels at the end of the game that must be harder than as many before them.
    static constexpr int kCurveWindow = 50;

    /// The cap on a word's quests; 0 for none (small test lists).
    int maxUses = kMaxUses;
    /// The gap between two uses of a word; 0 for none.
    int minGap = kMinGap;
    /// Blocked words; none when null. Must outlive the builder.
    const Blocklist* blocklist = nullptr;
    /// How common each word is; without it every word counts as common. Must outlive the
    /// builder.
    const WordCommonness* commonness = nullptr;
    /// The hand-picked words of the teaching levels; without it those levels take any common
    /// word. Must outlive the builder.
    const FirstWords* firstWords = nullptr;
};

}  // namespace pondrix
