#include "puzzle/ContentBuilder.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "puzzle/BoardShape.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/SeededRandom.h"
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

ContentBuilder::ContentBuilder(const WordLists& lists, std::uint32_t seed, GeneratorOptions options)
    : lists_(lists), seed_(seed), generator_(options) {}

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
    int theme, const std::vector<std::string_view>& exclude,
    const std::unordered_map<std::string_view, int>& uses) const {
    std::vector<WordCandidate> out;
    for (const std::string& word : lists_.wordsAt(theme)) {
        if (std::find(exclude.begin(), exclude.end(), word) != exclude.end()) continue;
        const auto it = uses.find(word);
        out.push_back({word, it == uses.end() ? 0 : it->second});
    }
    return out;
}

bool ContentBuilder::buildLevels(pugi::xml_document& out, std::string& error, int levelCount) {
    out.reset();
    pugi::xml_node root = out.append_child("levels");
    const std::vector<int> sizes = levelSizes(levelCount);
    std::array<int, ThemeNames::kCount> themeUses{};
    std::unordered_map<std::string_view, int> wordUses;
    SeededRandom random(SeededRandom::mix(seed_, 0x1E7E15));

    for (int level = 0; level < levelCount; ++level) {
        const int size = sizes[static_cast<std::size_t>(level)];
        const BoardShape& shape = *BoardShape::forSize(size);
        pugi::xml_node node = root.append_child("level");
        const std::string number = std::to_string(level + 1);
        node.append_attribute("name").set_value(("Level#" + number).c_str());
        node.append_attribute("size").set_value(size);

        // Least used themes first (ties in random order), so every theme comes back at an even
        // pace through the game; themes without words are left out.
        std::vector<std::pair<std::pair<int, std::uint32_t>, int>> order;
        for (int t = 0; t < ThemeNames::kCount; ++t) {
            if (lists_.wordsAt(t).empty()) continue;
            order.push_back({{themeUses[static_cast<std::size_t>(t)], random.below(1u << 30)}, t});
        }
        std::sort(order.begin(), order.end());

        std::vector<std::string_view> levelWords;
        int quests = 0;
        std::string lastReason;
        for (const auto& entry : order) {
            if (quests == ContentValidator::kQuestsPerLevel) break;
            const int theme = entry.second;
            const std::vector<WordCandidate> candidates =
                candidatesFor(theme, levelWords, wordUses);
            std::string why;
            const auto puzzle =
                generator_.generate(shape, candidates,
                                    SeededRandom::mix(seed_, static_cast<std::uint64_t>(level),
                                                      static_cast<std::uint64_t>(theme)),
                                    &why);
            if (!puzzle) {
                lastReason = std::string(ThemeNames::at(theme)) + ": " + why;
                continue;
            }
            pugi::xml_node game = node.append_child("game");
            game.append_attribute("name").set_value(std::string(ThemeNames::at(theme)).c_str());
            game.text().set(puzzle->solution.c_str());
            ++themeUses[static_cast<std::size_t>(theme)];
            for (const SolutionWord& w : puzzle->words) {
                // Keys point into the lists, which outlive the builder's use of them.
                const auto words = lists_.wordsAt(theme);
                const auto it = std::lower_bound(words.begin(), words.end(), w.word);
                levelWords.push_back(*it);
                ++wordUses[*it];
            }
            stats_.add(size, puzzle->tracing.verdict);
            ++quests;
        }
        if (quests < ContentValidator::kQuestsPerLevel) {
            error = "level " + std::to_string(level) + " (size " + std::to_string(size) +
                    "): only " + std::to_string(quests) +
                    " themes can fill the board; last failure: " + lastReason;
            return false;
        }
    }
    return true;
}

bool ContentBuilder::buildCompetition(pugi::xml_document& out, std::string& error, int games) {
    out.reset();
    pugi::xml_node root = out.append_child("games");
    const BoardShape& shape = *BoardShape::forSize(ContentValidator::kCompetitionSize);
    std::unordered_map<std::string_view, int> wordUses;
    SeededRandom random(SeededRandom::mix(seed_, 0xC0E7));
    const std::vector<std::string_view> none;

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
            const auto candidates = candidatesFor(theme, none, wordUses);
            std::string why;
            const auto puzzle = generator_.generate(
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
            const auto words = lists_.wordsAt(theme);
            for (const SolutionWord& w : puzzle->words) {
                ++wordUses[*std::lower_bound(words.begin(), words.end(), w.word)];
            }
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
