/*
 * Checks level and competition documents for errors of structure and lists them as ContentProblem
 * entries, going on after most errors so that one run shows as many as possible. validateDocument
 * chooses by root element between validateLevels and validateCompetition, and both send each game
 * through checkPuzzle, as checkPlayable does for a single board. checkPuzzle leaves the parsed
 * words in parsed_, where validateLevels picks them up to compare the quests of a level, so that
 * reading must follow the call directly. parsed_ and the levelWord members are working storage
 * that calls overwrite, so one validator cannot serve two threads at once.
 */
#include "puzzle/ContentValidator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "puzzle/WordLists.h"
#include "shell/ThemeNames.h"

namespace pondrix {

namespace {

// Row first, then column: row 3, column 5 gives "3x5".
std::string coord(TilePosition p) {
    return std::to_string(p.row) + "x" + std::to_string(p.column);
}

std::string inQuotes(std::string_view s) {
    std::string out = "\"";
    out += s;
    out += '"';
    return out;
}

// Builds the start of a message from whatever is known of the place. A negative level means no
// level and a negative quest no quest, which gives four forms, among them `level 3 ("Pond"), quest
// 2 ("Birds")`, `game 2 ("Birds")` and plain `document`.
std::string prefix(const PuzzleLocation& where) {
    std::string out;
    if (where.level >= 0) {
        out = "level " + std::to_string(where.level) + " (" + inQuotes(where.levelName) + ")";
        if (where.quest >= 0) out += ", quest " + std::to_string(where.quest);
    } else if (where.quest >= 0) {
        out = "game " + std::to_string(where.quest);
    } else {
        out = "document";
    }
    // Follows both the level and the competition form; without a quest there is no theme to show.
    if (where.quest >= 0) out += " (" + inQuotes(where.theme) + ")";
    return out;
}

// Stores level and quest as numbers beside the text, so callers can sort or filter problems
// without reading the message.
void add(std::vector<ContentProblem>& out, ContentFault fault, const PuzzleLocation& where,
         const std::string& what) {
    out.push_back({fault, where.level, where.quest, prefix(where) + ": " + what});
}

// The second "#"-separated field of a level name, which the level list shows.
std::string_view displayName(std::string_view name) {
    // "12#Pond#x" and "12#Pond" both give "Pond", while "12" and "12#" give an empty view, which
    // the caller reports. The view points into the text passed in, so it is good only as long as
    // that text.
    const std::size_t first = name.find('#');
    if (first == std::string_view::npos) return {};
    // When there is no second "#", find returns npos and substr then takes all that is left.
    const std::string_view rest = name.substr(first + 1);
    return rest.substr(0, rest.find('#'));
}

// Reads a whole decimal number that makes up the whole text.
bool readInt(std::string_view text, int& value) {
    // from_chars takes no leading spaces and no plus sign, and reports a number too large for an
    // int. Comparing ptr with end turns away "42x", where reading stops after 42. In that case
    // value has already been written, so callers may use it only when the result is true.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Counts direct children only; elements of the same name deeper down are not included.
int countChildren(const pugi::xml_node& node, const char* name) {
    int n = 0;
    for (pugi::xml_node child = node.child(name); child; child = child.next_sibling(name)) ++n;
    return n;
}

}  // namespace

// Checks one solution against a shape and appends to out, leaving earlier problems in place. The
// letters are checked word by word while owner records who named which position; what is still
// free at the end are the holes in the board.
void ContentValidator::checkPuzzle(const BoardShape& shape, std::string_view solution,
                                   const PuzzleLocation& where, std::vector<ContentProblem>& out) {
    // Parses into the member so that its storage is used again for each puzzle. An unreadable
    // solution gives this one problem and no more, as checks on its words would only produce
    // follow-up messages.
    if (!SolutionString::parseInto(solution, parsed_)) {
        add(out, ContentFault::Malformed, where,
            "the solution string cannot be read: " + parsed_.error);
        return;
    }
    const auto& words = parsed_.words;
    const int themeIndex = ThemeNames::indexOf(where.theme);
    // Words are checked when lists were given and the theme has one; a known theme without a
    // list is reported once below, an unknown theme by the caller.
    const bool checkWords = lists_ != nullptr && lists_->hasThemeAt(themeIndex);
    // Which word first named each position, -1 while none has.
    std::array<int, BoardShape::kMaxPositions> owner;
    // The array has room for the largest board, which saves an allocation per puzzle. A smaller
    // shape leaves the entries past its positionCount untouched at -1, and the loop over unnamed
    // positions does not reach them.
    owner.fill(-1);
    auto wordLabel = [&](std::size_t w) {
        return "word " + std::to_string(w) + " " + inQuotes(words[w].word);
    };

    for (std::size_t w = 0; w < words.size(); ++w) {
        const SolutionWord& sw = words[w];
        for (std::size_t k = 0; k < sw.tiles.size(); ++k) {
            const TilePosition p = sw.tiles[k];
            const int index = shape.indexOf(p);
            if (index < 0) {
                add(out, ContentFault::OffBoard, where,
                    wordLabel(w) + ": letter " + std::to_string(k) + " at " + coord(p) +
                        " is not a position of the size-" + std::to_string(shape.size()) +
                        " board");
                // The index is negative here and must not reach owner. The letter's remaining
                // tests are skipped, and the rest of the word is still checked.
                continue;
            }
            // A reference into owner, so the assignment in the else branch is what marks the
            // position as taken.
            int& first = owner[static_cast<std::size_t>(index)];
            // The first owner is kept. If words 1, 3 and 5 all name one position, 3 and 5 are each
            // reported against 1. A word crossing itself is caught as well and is then named on
            // both sides.
            if (first >= 0) {
                add(out, ContentFault::PositionTwice, where,
                    "position " + coord(p) + " is named twice, by " +
                        wordLabel(static_cast<std::size_t>(first)) + " and by " + wordLabel(w));
            } else {
                first = static_cast<int>(w);
            }
            // Tests each letter against the one before it, so the first letter has nothing to
            // compare. A previous letter off the board has had its own message, and the isPosition
            // test keeps it from causing a second one.
            if (k > 0 && shape.isPosition(sw.tiles[k - 1]) &&
                !shape.areNeighbours(sw.tiles[k - 1], p)) {
                add(out, ContentFault::NotNeighbours, where,
                    wordLabel(w) + ": letters " + std::to_string(k - 1) + " and " +
                        std::to_string(k) + " at " + coord(sw.tiles[k - 1]) + " and " + coord(p) +
                        " are not neighbours");
            }
        }
        // Looks only at earlier words and stops at the first match, so each repeat gives one
        // message. If words 0, 2 and 4 are equal, 2 and 4 both refer to word 0.
        for (std::size_t v = 0; v < w; ++v) {
            if (words[v].word == sw.word) {
                add(out, ContentFault::WordTwiceInQuest, where,
                    wordLabel(w) + " repeats word " + std::to_string(v));
                break;
            }
        }
        if (checkWords && !lists_->containsAt(themeIndex, sw.word)) {
            add(out, ContentFault::WordNotInList, where,
                wordLabel(w) + " is not in the word list of theme " + inQuotes(where.theme));
        }
    }
    // True just for a known theme when lists were given but none exists for it. It stands after
    // the loop to give one message in place of one for each word.
    if (lists_ != nullptr && themeIndex >= 0 && !checkWords) {
        add(out, ContentFault::WordNotInList, where,
            "theme " + inQuotes(where.theme) + " has no word list to check the words against");
    }

    // All unnamed positions go in one message: a solution made for another shape would
    // otherwise give dozens of lines.
    std::string unnamed;
    int unnamedCount = 0;
    // Goes through the shape's positions in index order, so the message lists them in the same
    // order on every run.
    for (int i = 0; i < shape.positionCount(); ++i) {
        if (owner[static_cast<std::size_t>(i)] >= 0) continue;
        // The post-increment puts a comma before every entry but the first and counts at the same
        // time.
        if (unnamedCount++ > 0) unnamed += ", ";
        unnamed += coord(shape.positionAt(i));
    }
    if (unnamedCount == 1) {
        add(out, ContentFault::PositionUnnamed, where, "position " + unnamed + " is not named");
    } else if (unnamedCount > 1) {
        add(out, ContentFault::PositionUnnamed, where, "positions " + unnamed + " are not named");
    }
}

// Answers whether one board can be played, which asks less than shipping it does. An empty result
// means yes.
std::vector<ContentProblem> ContentValidator::checkPlayable(int size, std::string_view solution,
                                                            const PuzzleLocation& where) {
    std::vector<ContentProblem> out;
    const BoardShape* shape = BoardShape::forSize(size);
    // A size without a shape ends the check, because every further test needs the board's
    // positions.
    if (shape == nullptr) {
        add(out, ContentFault::UnknownSize, where,
            "the size " + inQuotes(std::to_string(size)) + " selects no board shape");
        return out;
    }
    checkPuzzle(*shape, solution, where, out);
    // Runs the full check and then removes two kinds of problem: free positions and words outside
    // the theme's list do not stop a player from tracing the solution. Malformed solutions,
    // letters off the board, positions named twice, broken paths and repeated words remain.
    std::erase_if(out, [](const ContentProblem& p) {
        return p.fault == ContentFault::PositionUnnamed || p.fault == ContentFault::WordNotInList;
    });
    return out;
}

// Works in two passes: the first reads each level with its quests and notes the sizes, the second
// compares sizes within groups, which needs all of them to be known.
std::vector<ContentProblem> ContentValidator::validateLevels(const pugi::xml_document& document) {
    std::vector<ContentProblem> out;
    const PuzzleLocation whole;
    const pugi::xml_node root = document.document_element();
    if (!root) {
        add(out, ContentFault::Document, whole, "the document has no root element");
        return out;
    }
    // Returned at once, since going on would report a wrong level count and hide the real cause, a
    // mix-up of the two documents.
    if (std::strcmp(root.name(), "games") == 0) {
        add(out, ContentFault::Document, whole,
            "the root element is \"games\": this is a competition document, not level data");
        return out;
    }

    const int levelCount = countChildren(root, "level");
    if (levelCount < kMinimumLevels) {
        add(out, ContentFault::LevelCount, whole,
            "the document has " + std::to_string(levelCount) + " levels; at least " +
                std::to_string(kMinimumLevels) + " are needed");
    }
    // Separate from the minimum, so a document can break both rules and gets a message for each.
    // 223 levels leave a remainder of 3 and are reported.
    if (levelCount % 5 != 0) {
        add(out, ContentFault::LevelCount, whole,
            "the document has " + std::to_string(levelCount) +
                " levels, which is not a whole number of groups of five");
    }

    // Sizes by level, for the group rule once every level has been read (0 = no shape).
    std::vector<int> sizes;
    sizes.reserve(static_cast<std::size_t>(levelCount));

    int levelIndex = 0;
    for (pugi::xml_node level = root.child("level"); level;
         level = level.next_sibling("level"), ++levelIndex) {
        // A missing attribute reads as empty text in pugixml, so it ends up in the same message as
        // a name without a second field.
        const std::string_view name = level.attribute("name").value();
        PuzzleLocation where;
        where.level = levelIndex;
        where.levelName = displayName(name);
        // No quest has been set in where at this point, so the problems of the level itself are
        // placed at the level and not at one of its games.
        if (where.levelName.empty()) {
            add(out, ContentFault::LevelName, where,
                "the name " + inQuotes(name) +
                    " has no display name (the second field, separated by \"#\")");
        }

        const std::string_view sizeText = level.attribute("size").value();
        int size = 0;
        // The shape is looked up only when the whole text is a number, so text such as "42x" is
        // turned away and not taken for 42.
        const BoardShape* shape = readInt(sizeText, size) ? BoardShape::forSize(size) : nullptr;
        if (shape == nullptr) {
            add(out, ContentFault::UnknownSize, where,
                "the size " + inQuotes(sizeText) + " selects no board shape");
        }
        // Exactly one entry per level, even for a bad size, because the group check uses the level
        // index to look sizes up.
        sizes.push_back(shape != nullptr ? size : 0);

        const int questCount = countChildren(level, "game");
        // A wrong number is reported but does not stop the level; the quests that are there are
        // still checked.
        if (questCount != kQuestsPerLevel) {
            add(out, ContentFault::QuestCount, where,
                "the level has " + std::to_string(questCount) + " quests, not " +
                    std::to_string(kQuestsPerLevel));
        }

        // Resetting the count starts an empty word list for the level. What earlier levels left in
        // the slots is ignored until it is overwritten.
        levelWordCount_ = 0;
        int questIndex = 0;
        for (pugi::xml_node game = level.child("game"); game;
             game = game.next_sibling("game"), ++questIndex) {
            where.quest = questIndex;
            where.theme = game.attribute("name").value();
            if (ThemeNames::indexOf(where.theme) < 0) {
                add(out, ContentFault::UnknownTheme, where,
                    "the theme " + inQuotes(where.theme) + " is not one of the game's themes");
            }
            int earlier = 0;
            // Walks the games before this one and stops on reaching it, so a game is not compared
            // with itself. The break after a match means a theme used three times gives one
            // message for the second quest and one for the third, both pointing at the first.
            for (pugi::xml_node other = level.child("game"); other != game;
                 other = other.next_sibling("game"), ++earlier) {
                if (where.theme == other.attribute("name").value()) {
                    add(out, ContentFault::RepeatedTheme, where,
                        "the theme is used already by quest " + std::to_string(earlier));
                    break;
                }
            }
            // Without a shape the solution cannot be checked, and its words do not enter the
            // level's word list either. The theme checks above need no shape and have been made.
            if (shape == nullptr) continue;

            checkPuzzle(*shape, game.child_value(), where, out);
            for (const SolutionWord& sw : parsed_.words) {
                for (int i = 0; i < levelWordCount_; ++i) {
                    const int otherQuest = levelWordQuests_[static_cast<std::size_t>(i)];
                    // Repeats inside one quest are passed over here because checkPuzzle has
                    // already reported them as WordTwiceInQuest.
                    if (otherQuest != questIndex &&
                        levelWords_[static_cast<std::size_t>(i)] == sw.word) {
                        add(out, ContentFault::WordTwiceInLevel, where,
                            "the word " + inQuotes(sw.word) + " is used already by quest " +
                                std::to_string(otherQuest));
                        break;
                    }
                }
                // Kept by slot rather than cleared, so the strings' buffers serve the next level.
                if (levelWordCount_ == static_cast<int>(levelWords_.size())) {
                    // Grows only when every slot is in use. Both vectors grow together, since slot
                    // i of one names the quest of the word in slot i of the other.
                    levelWords_.emplace_back();
                    levelWordQuests_.push_back(0);
                }
                // Stored after the search, so a word does not meet its own entry, and stored even
                // if it was a repeat.
                levelWords_[static_cast<std::size_t>(levelWordCount_)] = sw.word;
                levelWordQuests_[static_cast<std::size_t>(levelWordCount_)] = questIndex;
                ++levelWordCount_;
            }
        }
    }

    // Quests move between the five levels of each group of the per-player order, while every
    // level keeps its own size: the five must agree or a moved quest lands on the wrong board.
    for (int start = 6; start <= 216 && start + 4 < levelCount; start += 5) {
        const int expected = sizes[static_cast<std::size_t>(start)];
        // The first level sets the size for its group. If it has no shape there is nothing to
        // compare with, and its own problem has been reported already.
        if (expected == 0) continue;
        for (int k = 1; k < 5; ++k) {
            const int level = start + k;
            const int size = sizes[static_cast<std::size_t>(level)];
            // A level without a shape is skipped for the same reason. With sizes 42, 42, 30, 42,
            // 42 in levels 6 to 10, only level 8 is reported.
            if (size == 0 || size == expected) continue;
            // The nodes were not kept from the first pass, so the level is found by counting
            // siblings. This happens only for a mismatch, and level is below levelCount, so the
            // walk ends on an existing element.
            pugi::xml_node node = root.child("level");
            for (int i = 0; i < level; ++i) node = node.next_sibling("level");
            PuzzleLocation where;
            where.level = level;
            where.levelName = displayName(node.attribute("name").value());
            add(out, ContentFault::GroupSize, where,
                "the size " + std::to_string(size) + " differs from the size " +
                    std::to_string(expected) + " of level " + std::to_string(start) + "; levels " +
                    std::to_string(start) + " to " + std::to_string(start + 4) +
                    " exchange their quests and must share one size");
        }
    }
    return out;
}

// Each game is checked by itself: the comparisons of themes and words between quests belong to
// levels and are not made here. where.level is left unset, which makes the messages say "game 2"
// without a level.
std::vector<ContentProblem> ContentValidator::validateCompetition(
    const pugi::xml_document& document) {
    std::vector<ContentProblem> out;
    const PuzzleLocation whole;
    const pugi::xml_node root = document.document_element();
    // The root test comes first, and the message then tells apart a document with no root from one
    // with a different root.
    if (!root || std::strcmp(root.name(), "games") != 0) {
        add(out, ContentFault::Document, whole,
            root ? "the root element is " + inQuotes(root.name()) + ", not \"games\""
                 : std::string("the document has no root element"));
        return out;
    }
    // Dereferenced without a test, so kCompetitionSize has to be a size for which a shape exists.
    // All games share this one shape.
    const BoardShape& shape = *BoardShape::forSize(kCompetitionSize);
    int index = 0;
    for (pugi::xml_node game = root.child("game"); game;
         game = game.next_sibling("game"), ++index) {
        PuzzleLocation where;
        where.quest = index;
        where.theme = game.attribute("name").value();
        if (ThemeNames::indexOf(where.theme) < 0) {
            add(out, ContentFault::UnknownTheme, where,
                "the theme " + inQuotes(where.theme) + " is not one of the game's themes");
        }
        // Called for an unknown theme too: the tiles can still be checked, and only the comparison
        // with a word list drops out.
        checkPuzzle(shape, game.child_value(), where, out);
    }
    // index has counted the games by now, so 0 means the loop never ran and nothing else has been
    // reported for this document.
    if (index == 0) add(out, ContentFault::Document, whole, "the document holds no game");
    return out;
}

// The root element alone decides. Anything but "games" goes to validateLevels, also a document
// without a root, which is reported there.
std::vector<ContentProblem> ContentValidator::validateDocument(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    if (root && std::strcmp(root.name(), "games") == 0) return validateCompetition(document);
    return validateLevels(document);
}

}  // namespace pondrix
