#pragma once
// Reviews the shipped content as an editor and a player would, beyond what makes a board valid
// (ContentValidator): every player's order, repeats, blocked words, word families, the first
// levels, the difficulty curve, the theme lists and the topics of the trivia. Each rule comes back
// with a figure, so the tool can print the state of the content and the tests can hold every rule.

#include <pugixml.hpp>
#include <span>
#include <string>
#include <vector>

#include "puzzle/ContentRules.h"

namespace pondrix {

class Blocklist;
class WordCommonness;
class WordLists;

/// One rule of the review and how the content stands against it.
struct ReviewRule {
    std::string name;                 ///< short name, e.g. "repeats"
    std::string figure;               ///< the measure, e.g. "a word in at most 4 quests (SUN)"
    bool passed = false;              ///< whether the content keeps the rule
    std::vector<std::string> faults;  ///< the first places that break it
};

/// Difficulty measures of a stretch of levels.
struct CurveRow {
    int from = 0;          ///< first level, counted from 1
    int to = 0;            ///< last level, counted from 1
    double positions = 0;  ///< letters per board
    double words = 0;      ///< words per board
    double length = 0;     ///< letters per word
    double rarity = 0;     ///< mean SCOWL list size of the words (higher is rarer)
    double straight = 0;   ///< share of words in one straight line
};

/// Reviews a level document and a competition document together.
class ContentReview {
public:
    /// A review against the lists, blocked words and commonness given, which must outlive it.
    ContentReview(const WordLists& lists, const Blocklist& blocklist,
                  const WordCommonness& commonness, ContentRules rules = {});

    /// Every rule, in a fixed order; the trivia rule only when `trivia` holds sentences.
    std::vector<ReviewRule> review(const pugi::xml_document& levels,
                                   const pugi::xml_document& competition,
                                   std::span<const std::string> trivia = {}) const;

    /// The difficulty measures of the levels in stretches of `step` levels, the last stretch
    /// ending at the last level.
    std::vector<CurveRow> curve(const pugi::xml_document& levels, int step) const;

    /// The measures of levels `from` to `to` (counted from 0, both included).
    CurveRow measure(const pugi::xml_document& levels, int from, int to) const;

private:
    const WordLists& lists_;
    const Blocklist& blocklist_;
    const WordCommonness& commonness_;
    ContentRules rules_;
};

}  // namespace pondrix
