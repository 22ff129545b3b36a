#include "puzzle/ContentBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "puzzle/BoardShape.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/FirstWords.h"
#include "puzzle/PlayerOrder.h"
#include "puzzle/SeededRandom.h"
#include "puzzle/WordCommonness.h"
#include "puzzle/WordLists.h"
#include "shell/ThemeNames.h"

namespace pondrix {

namespace {

// The first levels before the per-player groups begin: one step up the small shapes each.
constexpr std::array<int, 6> kOpening = {4, 7, 7, 12, 12, 14};

// Groups of five levels given to each larger shape over the game: the big boards are the heart
// of the game and get the most levels.
struct GroupShare {
    int size;
    int groups;
};
constexpr std::array<GroupShare, 10> kGroupShares = {
    {{14, 2}, {16, 2}, {20, 3}, {24, 3}, {28, 4}, {34, 4}, {42, 5}, {50, 6}, {58, 6}, {99, 8}}};

constexpr int kFirstGroup = 6;
constexpr int kLastGroupStart = 216;

}  // namespace

void ContentStats::add(int size, TracingVerdict verdict) {
    auto it = std::find_if(shapes.begin(), shapes.end(),
                           [&](const ShapeStats& s) { return s.size == size; });
    if (it == shapes.end()) {
        it = shapes.insert(std::upper_bound(shapes.begin(), shapes.end(), size,
                                            [](int v, const ShapeStats& s) { return v < s.size; }),
                           ShapeStats{size});
    }
    ++it->puzzles;
    switch (verdict) {
        case TracingVerdict::Single:
            ++it->single;
            break;
        case TracingVerdict::Safe:
            ++it->safe;
            break;
        case TracingVerdict::Risky:
            ++it->risky;
            break;
    }
}

ShapeStats ContentStats::total() const {
    ShapeStats t;
    for (const ShapeStats& s : shapes) {
        t.puzzles += s.puzzles;
        t.single += s.single;
        t.safe += s.safe;
        t.risky += s.risky;
    }
    return t;
}

ContentBuilder::ContentBuilder(const WordLists& lists, std::uint32_t seed, ContentRules rules,
                               GeneratorOptions options)
    : lists_(lists), seed_(seed), rules_(rules), options_(options) {
    options_.blocklist = rules_.blocklist;
    for (int t = 0; t < ThemeNames::kCount; ++t) {
        for (const std::string& word : lists_.wordsAt(t)) ++themesListing_[word];
    }
}

std::vector<int> ContentBuilder::levelSizes(int levelCount) {
    std::vector<int> sizes;
    if (levelCount <= 0) return sizes;
    for (int i = 0; i < levelCount && i < kFirstGroup; ++i)
        sizes.push_back(kOpening[static_cast<std::size_t>(i)]);

    int groups = 0;
    for (int s = kFirstGroup; s <= kLastGroupStart && s + 4 < levelCount; s += 5) ++groups;
    // Share the groups out in proportion to the table (largest remainders first), so a shorter
    // or longer game keeps the same growth.
    const int tableGroups =
        std::accumulate(kGroupShares.begin(), kGroupShares.end(), 0,
                        [](int a, const GroupShare& g) { return a + g.groups; });
    std::array<int, kGroupShares.size()> share{};
    std::array<std::pair<double, std::size_t>, kGroupShares.size()> remainders{};
    int given = 0;
    for (std::size_t i = 0; i < kGroupShares.size(); ++i) {
        const double exact = static_cast<double>(groups) * kGroupShares[i].groups / tableGroups;
        share[i] = static_cast<int>(exact);
        given += share[i];
        remainders[i] = {-(exact - share[i]), i};
    }
    std::stable_sort(remainders.begin(), remainders.end());
    for (std::size_t k = 0; given < groups; ++k, ++given)
        ++share[remainders[k % remainders.size()].second];

    for (std::size_t i = 0; i < kGroupShares.size(); ++i) {
        for (int g = 0; g < share[i]; ++g) {
            for (int k = 0; k < 5; ++k) sizes.push_back(kGroupShares[i].size);
        }
    }
    while (static_cast<int>(sizes.size()) < levelCount) sizes.push_back(groups > 0 ? 99 : 14);
    return sizes;
}

std::vector<WordCandidate> ContentBuilder::candidatesFor(
    int theme, const std::vector<std::string_view>& exclude, int level, int levelCount) const {
    // The first levels keep to the commonest words; past them every word of the list may come.
    int sizeLimit = WordCommonness::kUnlisted;
    const bool teaching = level >= 0 && level < ContentRules::kTeachingLevels;
    if (level >= 0 && level < ContentRules::kTeachingLevels) {
        sizeLimit = ContentRules::kTeachingSize;
    } else if (level >= 0 && level < ContentRules::kCommonLevels) {
        sizeLimit = ContentRules::kCommonSize;
    }
    const double progress = level < 0 || levelCount < 2 ? 0.5 : level / (levelCount - 1.0);
    // Levels the gap keeps a word away from: their quests could come within the gap of this
    // level's quests in some player's order.
    const int levelGap = rules_.minGap <= 0 ? 0 : (rules_.minGap + 9) / 10 + 1;

    std::vector<WordCandidate> out;
    for (const std::string& word : lists_.wordsAt(theme)) {
        if (std::find(exclude.begin(), exclude.end(), word) != exclude.end()) continue;
        const int size = rules_.commonness ? rules_.commonness->sizeOf(word) : 10;
        if (size > sizeLimit) continue;
        if (teaching && rules_.firstWords != nullptr && !rules_.firstWords->contains(theme, word))
            continue;
        int quests = 0;
        const auto it = uses_.find(word);
        if (it != uses_.end()) {
            quests = it->second.quests;
            if (rules_.maxUses > 0 && quests >= rules_.maxUses) continue;
            if (level >= 0 && levelGap > 0 &&
                std::any_of(it->second.levels.begin(), it->second.levels.end(), [&](int other) {
                    return PlayerOrder::closestLevels(level, other, levelCount) < levelGap;
                }))
                continue;
        }
        // Common words are favoured early and rarer ones late, so rarity climbs with the game.
        const auto rank = static_cast<double>(
            std::find(WordCommonness::kSizes.begin(), WordCommonness::kSizes.end(), size) -
            WordCommonness::kSizes.begin());
        // A word listed by several themes is left for the others while the theme has words of
        // its own, so that no theme runs out of words before the end of the game.
        const auto shared = themesListing_.find(word);
        const double themes = shared == themesListing_.end() ? 1.0 : shared->second;
        const double weight = std::exp((progress - 0.7) * rank * 0.8) / themes;
        out.push_back({word, quests, weight});
    }
    return out;
}

GeneratorOptions ContentBuilder::optionsFor(double progress) const {
    GeneratorOptions options = options_;
    // Past the middle of the game words grow by up to a letter and straight words become rare.
    const double late = std::clamp((progress - 0.4) / 0.6, 0.0, 1.0);
    options.lengthBonus = options_.lengthBonus + 1.0 * late;
    options.straightShare = progress < 0.4 ? options_.straightShare : 0.3 - 0.3 * late;
    options.layoutAttempts = options_.layoutAttempts + static_cast<int>(48 * late * late);
    return options;
}

void ContentBuilder::countUses(int theme, const GeneratedPuzzle& puzzle, int level) {
    const auto words = lists_.wordsAt(theme);
    for (const SolutionWord& w : puzzle.words) {
        // Keys point into the lists, which outlive the builder's use of them.
        WordUse& use = uses_[*std::lower_bound(words.begin(), words.end(), w.word)];
        ++use.quests;
        if (level >= 0) use.levels.push_back(level);
    }
}

bool ContentBuilder::buildLevels(pugi::xml_document& out, std::string& error, int levelCount) {
    out.reset();
    pugi::xml_node root = out.append_child("levels");
    const std::vector<int> sizes = levelSizes(levelCount);
    std::array<int, ThemeNames::kCount> themeUses{};
    std::vector<int> firstTheme, lastTheme;  // of each level built
    SeededRandom random(SeededRandom::mix(seed_, 0x1E7E15));

    for (int level = 0; level < levelCount; ++level) {
        const int size = sizes[static_cast<std::size_t>(level)];
        const BoardShape& shape = *BoardShape::forSize(size);
        const double progress = levelCount > 1 ? level / (levelCount - 1.0) : 0.0;
        const PuzzleGenerator generator(optionsFor(progress));

        // Least used themes first (ties in random order), so every theme comes back at an even
        // pace through the game; themes without words are left out.
        std::vector<std::pair<std::pair<int, std::uint32_t>, int>> order;
        for (int t = 0; t < ThemeNames::kCount; ++t) {
            if (lists_.wordsAt(t).empty()) continue;
            order.push_back({{themeUses[static_cast<std::size_t>(t)], random.below(1u << 30)}, t});
        }
        std::sort(order.begin(), order.end());

        struct Quest {
            int theme;
            GeneratedPuzzle puzzle;
        };
        std::vector<Quest> quests;
        std::vector<std::string_view> levelWords;
        std::string lastReason;
        for (const auto& entry : order) {
            if (static_cast<int>(quests.size()) == ContentValidator::kQuestsPerLevel) break;
            const int theme = entry.second;
            const auto candidates = candidatesFor(theme, levelWords, level, levelCount);
            std::string why;
            auto puzzle =
                generator.generate(shape, candidates,
                                   SeededRandom::mix(seed_, static_cast<std::uint64_t>(level),
                                                     static_cast<std::uint64_t>(theme)),
                                   &why);
            if (!puzzle) {
                lastReason = std::string(ThemeNames::at(theme)) + ": " + why;
                continue;
            }
            const auto words = lists_.wordsAt(theme);
            for (const SolutionWord& w : puzzle->words)
                levelWords.push_back(*std::lower_bound(words.begin(), words.end(), w.word));
            quests.push_back({theme, std::move(*puzzle)});
        }
        if (static_cast<int>(quests.size()) < ContentValidator::kQuestsPerLevel) {
            error = "level " + std::to_string(level) + " (size " + std::to_string(size) +
                    "): only " + std::to_string(quests.size()) +
                    " themes can fill the board; last failure: " + lastReason;
            return false;
        }

        // In some player's order this level's first quest follows the last quest of any level of
        // its group or of the group before, and its last quest comes before the first quest of
        // any level of its group: those themes may not meet.
        const int group = PlayerOrder::groupStart(level, levelCount);
        auto clashes = [&](int theme, const std::vector<int>& ends, int from) {
            for (int l = std::max(0, from); l < level; ++l) {
                if (ends[static_cast<std::size_t>(l)] == theme) return true;
            }
            return false;
        };
        std::size_t first = quests.size(), last = quests.size();
        for (std::size_t f = 0; f < quests.size() && first == quests.size(); ++f) {
            if (clashes(quests[f].theme, lastTheme, group - 5)) continue;
            for (std::size_t l = quests.size(); l-- > 0;) {
                if (l != f && !clashes(quests[l].theme, firstTheme, group)) {
                    first = f;
                    last = l;
                    break;
                }
            }
        }
        if (first == quests.size()) {
            error = "level " + std::to_string(level) +
                    ": no order of its themes keeps a theme from following itself";
            return false;
        }
        std::vector<std::size_t> playOrder = {first};
        for (std::size_t i = 0; i < quests.size(); ++i) {
            if (i != first && i != last) playOrder.push_back(i);
        }
        playOrder.push_back(last);

        pugi::xml_node node = root.append_child("level");
        node.append_attribute("name").set_value(("Level#" + std::to_string(level + 1)).c_str());
        node.append_attribute("size").set_value(size);
        for (std::size_t i : playOrder) {
            const Quest& q = quests[i];
            pugi::xml_node game = node.append_child("game");
            game.append_attribute("name").set_value(std::string(ThemeNames::at(q.theme)).c_str());
            game.text().set(q.puzzle.solution.c_str());
            ++themeUses[static_cast<std::size_t>(q.theme)];
            countUses(q.theme, q.puzzle, level);
            stats_.add(size, q.puzzle.tracing.verdict);
        }
        firstTheme.push_back(quests[first].theme);
        lastTheme.push_back(quests[last].theme);
    }
    return true;
}

bool ContentBuilder::buildCompetition(pugi::xml_document& out, std::string& error, int games) {
    out.reset();
    pugi::xml_node root = out.append_child("games");
    const BoardShape& shape = *BoardShape::forSize(ContentValidator::kCompetitionSize);
    SeededRandom random(SeededRandom::mix(seed_, 0xC0E7));
    const std::vector<std::string_view> none;
    const PuzzleGenerator generator(optionsFor(0.5));

    std::vector<int> themes;
    for (int t = 0; t < ThemeNames::kCount; ++t) {
        if (!lists_.wordsAt(t).empty()) themes.push_back(t);
    }
    if (themes.empty()) {
        error = "no theme has a word list";
        return false;
    }

    // Rounds through every theme in a fresh random order, so that each theme comes as often as
    // the others and never twice in a row.
    std::vector<int> round;
    int last = -1;
    std::size_t next = 0;
    for (int index = 0; index < games; ++index) {
        if (next == round.size()) {
            round = themes;
            for (std::size_t i = round.size(); i > 1; --i) {
                std::swap(round[i - 1], round[random.below(static_cast<std::uint32_t>(i))]);
            }
            if (round.size() > 1 && round.front() == last) std::swap(round.front(), round.back());
            next = 0;
        }
        bool made = false;
        std::string lastReason;
        // A theme that cannot fill the board gives its turn to the next theme of the round.
        for (std::size_t k = next; k < round.size() && !made; ++k) {
            const int theme = round[k];
            const auto candidates = candidatesFor(theme, none, -1, 0);
            std::string why;
            const auto puzzle = generator.generate(
                shape, candidates,
                SeededRandom::mix(seed_, 0xC0E7, static_cast<std::uint64_t>(index),
                                  static_cast<std::uint64_t>(theme)),
                &why);
            if (!puzzle) {
                lastReason = std::string(ThemeNames::at(theme)) + ": " + why;
                continue;
            }
            std::swap(round[next], round[k]);
            pugi::xml_node game = root.append_child("game");
            game.append_attribute("name").set_value(std::string(ThemeNames::at(theme)).c_str());
            game.text().set(puzzle->solution.c_str());
            countUses(theme, *puzzle, -1);
            stats_.add(shape.size(), puzzle->tracing.verdict);
            last = theme;
            made = true;
        }
        if (!made) {
            error = "game " + std::to_string(index) +
                    ": no theme left in the round can fill the board; last failure: " + lastReason;
            return false;
        }
        ++next;
    }
    return true;
}

}  // namespace pondrix
