/*
 * Turns a level document, a competition document and the word data into a list of ReviewRule
 * results. review() reads both documents once into plain Quest and Level values and passes them to
 * the free functions that judge them; the functions for theme lists and spelling look at the word
 * lists instead. Such a function walks its content, counts, sends violations through addFault and
 * fills in passed and figure at the end. The difficulty rule takes another path: it compares two
 * results of measure(), which reads the XML again for a stretch of levels and also serves curve().
 * No state is kept between calls.
 */
#include "puzzle/ContentReview.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "puzzle/Blocklist.h"
#include "puzzle/BoardShape.h"
#include "puzzle/FirstWords.h"
#include "puzzle/PlayerOrder.h"
#include "puzzle/SolutionString.h"
#include "puzzle/TracingCounter.h"
#include "puzzle/TriviaTopics.h"
#include "puzzle/WordCommonness.h"
#include "puzzle/WordFamily.h"
#include "puzzle/WordLists.h"
#include "shell/ThemeNames.h"

namespace pondrix {

namespace {

// Limit on the messages kept for one rule. The counts behind a rule's figure go on past it, so a
// figure can speak of 40 cases while only the first 12 are listed.
constexpr std::size_t kFaultsKept = 12;

// One board as the review needs it: its theme name and its words with the tiles they lie on. Level
// quests and competition games are both held in this form.
struct Quest {
    std::string theme;
    std::vector<SolutionWord> words;
};

// A level's place in the vector from readLevels is its index, counted from 0, and the same holds
// for a quest within its level. PlayerOrder and the fault messages rely on these indices.
struct Level {
    int size = 0;
    std::vector<Quest> quests;
};

// Serves both documents, since a level element and the competition's root each hold their boards
// as direct "game" children. Document order is kept.
std::vector<Quest> readGames(const pugi::xml_node& parent) {
    std::vector<Quest> out;
    for (pugi::xml_node game : parent.children("game")) {
        Quest q;
        // pugixml gives an empty string for a missing attribute, so a game without a name gets an
        // empty theme rather than a null pointer.
        q.theme = game.attribute("name").value();
        // The solution is the element's text. A parse error is not looked at here;
        // ContentValidator is the one that reports it as Malformed.
        q.words = SolutionString::parse(game.child_value()).words;
        out.push_back(std::move(q));
    }
    return out;
}

std::vector<Level> readLevels(const pugi::xml_document& doc) {
    std::vector<Level> out;
    for (pugi::xml_node level : doc.document_element().children("level")) {
        // as_int yields 0 when the size is missing or is not a number, so such a level still takes
        // its place and the indices of later levels do not shift.
        out.push_back({level.attribute("size").as_int(), readGames(level)});
    }
    return out;
}

// One decimal, so 3 of 200 gives "1.5%". A whole of 0 gives "0.0%" instead of dividing by zero,
// which lets the rules print a figure for empty content.
std::string percent(long part, long whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%",
                  whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    return text;
}

// Same fixed-point output as percent but with a chosen number of decimals: fixed(5.256, 1) gives
// "5.3".
std::string fixed(double v, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// Names a board the way eachBoard numbers it: where(3, 2, "Birds") gives "level 3, quest 2
// (Birds)", and a level of -1 gives "game 2 (Birds)". Both numbers count from 0, unlike the
// "levels 1-25" style of the figures.
std::string where(int level, int quest, const std::string& theme) {
    return level >= 0 ? "level " + std::to_string(level) + ", quest " + std::to_string(quest) +
                            " (" + theme + ")"
                      : "game " + std::to_string(quest) + " (" + theme + ")";
}

// Drops the message once the rule is full. The first fault is always kept, so an empty list does
// prove that nothing was reported, and several rules set passed from that. A number of violations
// has to be counted separately, because the size of the list stops at the cap.
void addFault(ReviewRule& rule, std::string fault) {
    if (rule.faults.size() < kFaultsKept) rule.faults.push_back(std::move(fault));
}

// Calls f(levelIndex, questIndex, quest) for every level quest, then for every competition
// game with level -1.
template <typename F>
void eachBoard(const std::vector<Level>& levels, const std::vector<Quest>& games, F f) {
    // The level's size goes to f as a fourth argument, because a Quest does not carry the shape of
    // its board.
    for (std::size_t l = 0; l < levels.size(); ++l) {
        for (std::size_t q = 0; q < levels[l].quests.size(); ++q)
            f(static_cast<int>(l), static_cast<int>(q), levels[l].quests[q], levels[l].size);
    }
    // Competition games have no size read from the document, so 42 is passed as the board size for
    // each of them.
    for (std::size_t g = 0; g < games.size(); ++g) f(-1, static_cast<int>(g), games[g], 42);
}

// Lays out all quests in the sequence a player of each order meets them and compares direct
// neighbours. The sequence is flat, so the last quest of one level is also compared with the first
// quest of the next.
ReviewRule themeOrder(const std::vector<Level>& levels) {
    ReviewRule rule{"themes in every order", "", true, {}};
    const int count = static_cast<int>(levels.size());
    long pairs = 0;
    long same = 0;
    for (int p = 0; p < PlayerOrder::kOrders; ++p) {
        // The sequence of themes this player meets.
        std::vector<const std::string*> sequence(levels.size() * 10, nullptr);
        // Fills the sequence by target position, not by reading order: questPosition says where
        // order p puts quest q of level l. Its result is used as an index without a check, so it
        // has to lie between 0 and ten times the level count, exclusive.
        for (int l = 0; l < count; ++l) {
            const auto& quests = levels[static_cast<std::size_t>(l)].quests;
            // The sequence has ten slots per level, so a quest past the tenth has no place in it
            // and is left out.
            for (std::size_t q = 0; q < quests.size() && q < 10; ++q) {
                // Stores a pointer to the theme rather than a copy. It stays valid because levels
                // is not changed while the rule runs.
                sequence[static_cast<std::size_t>(PlayerOrder::questPosition(
                    l, static_cast<int>(q), p, count))] = &quests[q].theme;
            }
        }
        for (std::size_t i = 1; i < sequence.size(); ++i) {
            // A slot stays null when a level has fewer than ten quests. A pair with such a gap is
            // neither compared nor counted in the total.
            if (sequence[i] == nullptr || sequence[i - 1] == nullptr) continue;
            ++pairs;
            if (*sequence[i] == *sequence[i - 1]) {
                ++same;
                addFault(rule, "order " + std::to_string(p) + ": quests " + std::to_string(i - 1) +
                                   " and " + std::to_string(i) + " are both " + *sequence[i]);
            }
        }
    }
    // Decided by the counter, which is exact even when the list of faults is full.
    rule.passed = same == 0;
    rule.figure = std::to_string(same) + " of " + std::to_string(pairs) +
                  " neighbouring quests in the 10 orders share a theme";
    return rule;
}

// For every order, gathers the positions at which each word occurs and measures the distance
// between successive ones. Competition games do not take part, as they have no place in a player's
// order.
ReviewRule wordGap(const std::vector<Level>& levels, int minGap) {
    ReviewRule rule{"word gap in every order", "", true, {}};
    const int count = static_cast<int>(levels.size());
    // Starts above any distance possible between positions 0 and count * 10 - 1, so the first
    // repeat found replaces it. If no word comes back in any order, the figure shows this starting
    // value with an empty word.
    int worst = count * 10;
    std::string worstWord;
    for (int p = 0; p < PlayerOrder::kOrders; ++p) {
        // Built afresh for each order; positions from two orders in one map would give distances
        // that no player sees.
        std::unordered_map<std::string, std::vector<int>> at;  // positions of each word
        for (int l = 0; l < count; ++l) {
            const auto& quests = levels[static_cast<std::size_t>(l)].quests;
            for (std::size_t q = 0; q < quests.size(); ++q) {
                const int position = PlayerOrder::questPosition(l, static_cast<int>(q), p, count);
                for (const SolutionWord& w : quests[q].words) at[w.word].push_back(position);
            }
        }
        for (auto& [word, positions] : at) {
            // Positions arrive in level order, which a player order may shuffle. Only after
            // sorting is the difference between neighbours the shortest way from one use to the
            // next.
            std::sort(positions.begin(), positions.end());
            for (std::size_t i = 1; i < positions.size(); ++i) {
                const int gap = positions[i] - positions[i - 1];
                // Strictly smaller, so the word first seen with the shortest gap stays in the
                // figure.
                if (gap < worst) {
                    worst = gap;
                    worstWord = word;
                }
                // The gap is a difference of positions, one more than the number of quests in
                // between. With minGap 30, positions 12 and 42 give 30 and are reported, since
                // just 29 quests lie between; 12 and 43 give 31 and pass with exactly 30 between.
                if (gap <= minGap) {
                    addFault(rule, "order " + std::to_string(p) + ": " + word +
                                       " comes back after " + std::to_string(gap) +
                                       " quests, at quest " + std::to_string(positions[i]));
                }
            }
        }
    }
    rule.passed = rule.faults.empty();
    rule.figure =
        "shortest gap before a word comes back, over the 10 orders: " + std::to_string(worst) +
        " quests (" + worstWord + "); more than " + std::to_string(minGap) + " wanted";
    return rule;
}

// Counts uses over levels and competition together, so a word in three levels and two games has
// five uses and breaks a cap of four.
ReviewRule repeats(const std::vector<Level>& levels, const std::vector<Quest>& games, int maxUses) {
    ReviewRule rule{"repeats", "", true, {}};
    // An ordered map makes the result repeatable: faults come out alphabetically, and among words
    // with equally many uses the alphabetically first one is named in the figure.
    std::map<std::string, int> uses;
    eachBoard(levels, games, [&](int, int, const Quest& q, int) {
        for (const SolutionWord& w : q.words) ++uses[w.word];
    });
    int most = 0;
    std::string word;
    for (const auto& [w, n] : uses) {
        if (n > most) {
            most = n;
            word = w;
        }
        // A cap of 0 switches the test off, yet the figure still reports the most used word.
        if (maxUses > 0 && n > maxUses)
            addFault(rule, w + " is in " + std::to_string(n) + " quests");
    }
    rule.passed = rule.faults.empty();
    rule.figure = "a word is in at most " + std::to_string(most) + " quests (" + word + "), " +
                  std::to_string(uses.size()) + " words in all; at most " +
                  std::to_string(maxUses) + " wanted";
    return rule;
}

// Rebuilds each board letter by letter and asks the blocklist whether a blocked word can be traced
// on it. This concerns words formed across the laid words too, which is why the whole board is
// filled in before the search.
ReviewRule blocked(const std::vector<Level>& levels, const std::vector<Quest>& games,
                   const Blocklist& blocklist) {
    ReviewRule rule{"blocked words", "", true, {}};
    long boards = 0;
    long dirty = 0;
    // Declared outside the lambda, so the buffers of both vectors can be used again from one board
    // to the next.
    std::vector<std::vector<int>> paths;
    std::vector<LaidWord> laid;
    eachBoard(levels, games, [&](int l, int q, const Quest& quest, int size) {
        const BoardShape* shape = BoardShape::forSize(size);
        // Without a shape there is no board to trace, so the quest is left out of the total as
        // well and does not lower the percentage.
        if (shape == nullptr) return;
        ++boards;
        TracingCounter counter(*shape);
        // Given its full length before the loop, so the inner vectors stay where they are while
        // laid is being filled from them.
        paths.assign(quest.words.size(), {});
        laid.clear();
        for (std::size_t i = 0; i < quest.words.size(); ++i) {
            const SolutionWord& w = quest.words[i];
            for (std::size_t k = 0; k < w.tiles.size(); ++k) {
                const int index = shape->indexOf(w.tiles[k]);
                // A tile off the shape ends the work on this board before the search. The board is
                // already in the total by then, but cannot count as dirty.
                if (index < 0) return;
                paths[i].push_back(index);
                // Pairs letter k of the word with tile k, so a word needs at least as many letters
                // as it has tiles.
                counter.setLetter(index, w.word[k]);
            }
            laid.push_back({w.word, paths[i]});
        }
        // The blocklist gives at most one find, so a board counts once and gets one message
        // however many blocked words it holds. The laid words go along so that the search knows
        // where the solution lies.
        if (const auto found = blocklist.findOnBoard(counter, laid)) {
            ++dirty;
            addFault(rule, where(l, q, quest.theme) + ": " + found->word + " can be traced");
        }
    });
    rule.passed = dirty == 0;
    rule.figure = std::to_string(dirty) + " of " + std::to_string(boards) + " boards (" +
                  percent(dirty, boards) + ") let the player trace one of " +
                  std::to_string(blocklist.words().size()) + " blocked words";
    return rule;
}

// Compares the words of one board with each other; related words on different boards do not matter
// to this rule.
ReviewRule families(const std::vector<Level>& levels, const std::vector<Quest>& games) {
    ReviewRule rule{"word families", "", true, {}};
    long boards = 0;
    long mixed = 0;
    eachBoard(levels, games, [&](int l, int q, const Quest& quest, int) {
        ++boards;
        for (std::size_t i = 0; i < quest.words.size(); ++i) {
            // Stopping below i tests each pair once and never a word against itself. For three
            // words the pairs are (1,0), (2,0) and (2,1).
            for (std::size_t j = 0; j < i; ++j) {
                if (WordFamily::related(quest.words[i].word, quest.words[j].word)) {
                    ++mixed;
                    addFault(rule, where(l, q, quest.theme) + ": " + quest.words[j].word + " and " +
                                       quest.words[i].word);
                    // Leaves the lambda, not the rule: the board is finished after its first
                    // related pair, so mixed counts boards and fits the percentage of boards in
                    // the figure.
                    return;
                }
            }
        }
    });
    rule.passed = mixed == 0;
    rule.figure = std::to_string(mixed) + " of " + std::to_string(boards) + " boards (" +
                  percent(mixed, boards) + ") hold a word and another form of it";
    return rule;
}

// Holds the words of the opening levels to a limit on their list size and, when hand-picked words
// are given, the teaching levels to those as well. One word can fail both tests and then gives two
// messages.
ReviewRule firstLevels(const std::vector<Level>& levels, const WordCommonness& commonness,
                       const FirstWords* firstWords) {
    ReviewRule rule{"first levels", "", true, {}};
    long words = 0;
    long common = 0;
    long teaching = 0;
    long picked = 0;
    // Also stops at the end of the document, so content with fewer levels than the rule covers is
    // judged on what it has.
    for (int l = 0; l < ContentRules::kCommonLevels && l < static_cast<int>(levels.size()); ++l) {
        // Levels 0 to 4 teach and allow size 20; levels 5 to 24 allow 35. A word of size 35 is
        // thus reported in level 4 and accepted in level 5.
        const bool teaches = l < ContentRules::kTeachingLevels;
        const int limit = teaches ? ContentRules::kTeachingSize : ContentRules::kCommonSize;
        const auto& quests = levels[static_cast<std::size_t>(l)].quests;
        for (std::size_t q = 0; q < quests.size(); ++q) {
            // Looked up once per quest, as the first words are kept by theme index.
            const int theme = ThemeNames::indexOf(quests[q].theme);
            for (const SolutionWord& w : quests[q].words) {
                ++words;
                const int size = commonness.sizeOf(w.word);
                if (size <= limit) {
                    ++common;
                } else {
                    addFault(rule, where(l, static_cast<int>(q), quests[q].theme) + ": " + w.word +
                                       " is of SCOWL size " + std::to_string(size));
                }
                // Words outside the teaching levels leave here, so teaching counts just the words
                // that owe a place among the first words. Without such a list both teaching and
                // picked stay 0, which keeps the comparison at the end true.
                if (!teaches || firstWords == nullptr) continue;
                ++teaching;
                if (firstWords->contains(theme, w.word)) {
                    ++picked;
                } else {
                    addFault(rule, where(l, static_cast<int>(q), quests[q].theme) + ": " + w.word +
                                       " is not one of the theme's first words");
                }
            }
        }
    }
    // Compares exact counts rather than percentages: 1999 good words of 2000 would print as
    // "100.0%" through rounding and still have to fail. With no levels at all both pairs are 0 and
    // the rule passes.
    rule.passed = common == words && picked == teaching;
    rule.figure = percent(common, words) + " of the " + std::to_string(words) +
                  " words of levels 1-" + std::to_string(ContentRules::kCommonLevels) +
                  " are in SCOWL size " + std::to_string(ContentRules::kCommonSize) +
                  " (levels 1-" + std::to_string(ContentRules::kTeachingLevels) + ": size " +
                  std::to_string(ContentRules::kTeachingSize) + ")";
    if (firstWords != nullptr) {
        rule.figure += "; " + percent(picked, teaching) + " of the " + std::to_string(teaching) +
                       " words of levels 1-" + std::to_string(ContentRules::kTeachingLevels) +
                       " are hand-picked first words";
    }
    return rule;
}

// Checks the source lists rather than the boards: each theme needs enough words, none of them
// blocked, and each first word must also stand in its theme's list.
ReviewRule themeLists(const WordLists& lists, const Blocklist& blocklist,
                      const FirstWords* firstWords) {
    ReviewRule rule{"theme lists", "", true, {}};
    std::size_t smallest = 0;
    std::string theme;
    int strays = 0;
    for (int t = 0; t < ThemeNames::kCount; ++t) {
        const std::string name(ThemeNames::at(t));
        const std::size_t n = lists.wordsAt(t).size();
        // The empty theme name marks that nothing has been measured yet, so the first list sets
        // the minimum whatever its length. Of equally short lists the first is named.
        if (theme.empty() || n < smallest) {
            smallest = n;
            theme = name;
        }
        if (n < static_cast<std::size_t>(ContentRules::kMinThemeWords))
            addFault(rule, name + " has " + std::to_string(n) + " words");
        for (const std::string& w : lists.wordsAt(t)) {
            if (blocklist.blocks(w)) {
                ++strays;
                addFault(rule, name + ": " + w + " is a blocked word");
            }
        }
        // Skips only the rest of this theme's round; the length and blocked-word tests above have
        // been done by then.
        if (firstWords == nullptr) continue;
        for (const std::string& w : firstWords->wordsAt(t)) {
            if (!lists.containsAt(t, w)) {
                ++strays;
                addFault(rule, name + ": first word " + w + " is not in the theme's list");
            }
        }
    }
    // Short lists are not counted in strays, so the outcome comes from the fault list, which every
    // test here feeds.
    rule.passed = rule.faults.empty();
    rule.figure = "the smallest list has " + std::to_string(smallest) + " words (" + theme +
                  "); at least " + std::to_string(ContentRules::kMinThemeWords) + " wanted; " +
                  std::to_string(strays) + " blocked or unlisted words";
    return rule;
}

// Holds two themes of close subject to having no word in common, since a word in both would not
// tell the player which theme is meant.
ReviewRule themesApart(const WordLists& lists) {
    ReviewRule rule{"Geography and Landforms apart", "", true, {}};
    const auto a = lists.wordsOf("Geography");
    const auto b = lists.wordsOf("Landforms");
    std::vector<std::string> shared;
    // set_intersection walks the two ranges side by side and needs both in ascending order. Lists
    // in another order would make it miss shared words.
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(shared));
    for (const std::string& w : shared) addFault(rule, w + " is in both lists");
    rule.passed = shared.empty();
    rule.figure = std::to_string(shared.size()) + " words shared";
    return rule;
}

// Looks up every listed word in the commonness table for two separate reasons: a British form and
// a missing entry. Words are counted per list, so one that stands in two themes adds two.
ReviewRule spelling(const WordLists& lists, const WordCommonness& commonness) {
    ReviewRule rule{"American spelling", "", true, {}};
    long words = 0;
    long british = 0;
    long unknown = 0;
    for (int t = 0; t < ThemeNames::kCount; ++t) {
        for (const std::string& w : lists.wordsAt(t)) {
            ++words;
            if (commonness.british(w)) {
                ++british;
                addFault(rule,
                         std::string(ThemeNames::at(t)) + ": " + w + " is a British spelling");
            }
            // Not an else branch, so a word may add to both counters. A missing entry fails the
            // rule because the size-based measures depend on the same table.
            if (!commonness.knows(w)) {
                ++unknown;
                addFault(rule, std::string(ThemeNames::at(t)) + ": " + w +
                                   " is missing from the commonness table");
            }
        }
    }
    rule.passed = british == 0 && unknown == 0;
    rule.figure = std::to_string(british) + " British spellings among " + std::to_string(words) +
                  " listed words; " + std::to_string(unknown) + " missing from the table";
    return rule;
}

// Takes its counts from TriviaTopics and reports each topic with three or more sentences; two are
// still accepted.
ReviewRule triviaTopics(std::span<const std::string> trivia) {
    ReviewRule rule{"trivia topics", "", true, {}};
    const std::vector<TopicCount> topics = TriviaTopics::count(trivia);
    for (const TopicCount& t : topics) {
        if (t.sentences > 2)
            addFault(rule,
                     t.topic + " is the topic of " + std::to_string(t.sentences) + " sentences");
    }
    rule.passed = rule.faults.empty();
    // The test for no topics comes first because front() needs an element. Calling the front entry
    // the busiest relies on the topics arriving with the largest count first.
    rule.figure = topics.empty()
                      ? std::string("no topics")
                      : "the busiest topic has " + std::to_string(topics.front().sentences) +
                            " of " + std::to_string(trivia.size()) + " sentences (" +
                            topics.front().topic + "); at most 2 wanted";
    return rule;
}

}  // namespace

// The rules are copied, but the first words inside them are held by pointer and must stay alive as
// long as the review. Of the rules, minGap, maxUses and firstWords are read; the blocklist and the
// commonness come from the separate arguments, not from the pointers in ContentRules.
ContentReview::ContentReview(const WordLists& lists, const Blocklist& blocklist,
                             const WordCommonness& commonness, ContentRules rules)
    : lists_(lists), blocklist_(blocklist), commonness_(commonness), rules_(rules) {}

// Sums over all boards of the stretch and divides once at the end, so each word weighs the same
// whatever level it is in. With 2 boards, 12 words and 84 letters, positions is 42, words 6 and
// length 7.
CurveRow ContentReview::measure(const pugi::xml_document& levels, int from, int to) const {
    CurveRow row;
    // Arguments count from 0 and the row from 1, as the row is meant for printing: measure(levels,
    // 0, 49) is labelled 1 to 50.
    row.from = from + 1;
    row.to = to + 1;
    long boards = 0;
    long words = 0;
    long letters = 0;
    long straight = 0;
    double rarity = 0;
    int index = 0;
    for (pugi::xml_node level : levels.document_element().children("level")) {
        // Solutions are parsed for levels inside the stretch only. Bounds beyond the document do
        // no harm: the levels that do not exist add nothing.
        if (index >= from && index <= to) {
            for (const Quest& q : readGames(level)) {
                ++boards;
                for (const SolutionWord& w : q.words) {
                    ++words;
                    letters += static_cast<long>(w.word.size());
                    rarity += commonness_.sizeOf(w.word);
                    if (BoardShape::inStraightLine(w.tiles)) ++straight;
                }
            }
        }
        ++index;
    }
    // Guards the divisions below. A stretch without boards or words keeps its labels and has 0 in
    // every measure.
    if (boards == 0 || words == 0) return row;
    const auto b = static_cast<double>(boards);
    const auto w = static_cast<double>(words);
    row.positions = static_cast<double>(letters) / b;
    row.words = w / b;
    row.length = static_cast<double>(letters) / w;
    row.rarity = rarity / w;
    row.straight = static_cast<double>(straight) / w;
    return row;
}

std::vector<CurveRow> ContentReview::curve(const pugi::xml_document& levels, int step) const {
    std::vector<CurveRow> rows;
    // pugixml gives forward iterators for named children, so std::distance has to walk the levels
    // to count them.
    const int count =
        static_cast<int>(std::distance(levels.document_element().children("level").begin(),
                                       levels.document_element().children("level").end()));
    // step must be at least 1, or from would never reach count. With 221 levels and a step of 50
    // the last stretch starts at 200, and min(221, 250) - 1 ends it at 220, so it holds 21 levels.
    for (int from = 0; from < count; from += step)
        rows.push_back(measure(levels, from, std::min(count, from + step) - 1));
    return rows;
}

std::vector<ReviewRule> ContentReview::review(const pugi::xml_document& levelsDoc,
                                              const pugi::xml_document& competitionDoc,
                                              std::span<const std::string> trivia) const {
    // Parsed once here and shared by the rules that look at boards. The order of the push_back
    // calls below is the order in which callers receive the rules.
    const std::vector<Level> levels = readLevels(levelsDoc);
    const std::vector<Quest> games = readGames(competitionDoc.document_element());
    std::vector<ReviewRule> rules;
    rules.push_back(themeOrder(levels));
    rules.push_back(wordGap(levels, rules_.minGap));
    rules.push_back(repeats(levels, games, rules_.maxUses));
    rules.push_back(blocked(levels, games, blocklist_));
    rules.push_back(families(levels, games));
    rules.push_back(firstLevels(levels, commonness_, rules_.firstWords));

    // The last levels against as many before them: every measure must say harder.
    const int count = static_cast<int>(levels.size());
    // Two windows of 50 levels are compared, so the rule needs at least 100. With 221 levels they
    // are indices 121 to 170 and 171 to 220, printed as levels 122-171 and 172-221.
    const int window = ContentRules::kCurveWindow;
    ReviewRule climb{"difficulty curve", "", true, {}};
    if (count >= 2 * window) {
        const CurveRow before = measure(levelsDoc, count - 2 * window, count - window - 1);
        const CurveRow last = measure(levelsDoc, count - window, count - 1);
        // All four comparisons are strict, so a measure that stays level fails the rule. The last
        // one points the other way: words in a straight line are easier to find, so their share
        // has to fall.
        climb.passed = last.length > before.length && last.words > before.words &&
                       last.rarity > before.rarity && last.straight < before.straight;
        climb.figure =
            "levels " + std::to_string(last.from) + "-" + std::to_string(last.to) + " against " +
            std::to_string(before.from) + "-" + std::to_string(before.to) + ": letters per word " +
            fixed(before.length, 2) + " -> " + fixed(last.length, 2) + ", words per board " +
            fixed(before.words, 2) + " -> " + fixed(last.words, 2) + ", mean SCOWL size " +
            fixed(before.rarity, 1) + " -> " + fixed(last.rarity, 1) + ", straight words " +
            percent(static_cast<long>(before.straight * 1000), 1000) + " -> " +
            percent(static_cast<long>(last.straight * 1000), 1000);
        if (!climb.passed)
            climb.faults.push_back("the last levels are not harder on every measure");
    } else {
        // Too few levels count as a failure, not as a pass. The reason stands in the figure and
        // the fault list stays empty.
        climb.passed = false;
        climb.figure = "fewer than " + std::to_string(2 * window) + " levels";
    }
    rules.push_back(climb);
    rules.push_back(themeLists(lists_, blocklist_, rules_.firstWords));
    rules.push_back(themesApart(lists_));
    rules.push_back(spelling(lists_, commonness_));
    // Left out entirely without trivia, so callers should find a rule by its name and not by the
    // length of the list.
    if (!trivia.empty()) rules.push_back(triviaTopics(trivia));
    return rules;
}

}  // namespace pondrix
