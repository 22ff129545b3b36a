// Each rule of the content validator, shown by one fault planted in an otherwise sound document:
// the document is refused and the message names the level, the quest and the fault.

#include <gtest/gtest.h>

#include <functional>

#include "puzzle/ContentValidator.h"
#include "puzzle/SolutionString.h"
#include "tests/content/ShippedDocuments.h"

namespace pondrix {
namespace {

// Counts only "level" elements, from 0. Past the end pugixml returns a null node, on which further
// steps are harmless and also give null, so a wrong index shows up as an edit without effect.
pugi::xml_node levelAt(pugi::xml_document& doc, int index) {
    pugi::xml_node level = doc.document_element().child("level");
    for (int i = 0; i < index; ++i) level = level.next_sibling("level");
    return level;
}

// Quests are the "game" children of a level, counted from 0 within it.
pugi::xml_node questAt(pugi::xml_document& doc, int level, int quest) {
    pugi::xml_node game = levelAt(doc, level).child("game");
    for (int i = 0; i < quest; ++i) game = game.next_sibling("game");
    return game;
}

// In the competition document the games sit directly under the root, with no level between.
pugi::xml_node gameAt(pugi::xml_document& doc, int index) {
    pugi::xml_node game = doc.document_element().child("game");
    for (int i = 0; i < index; ++i) game = game.next_sibling("game");
    return game;
}

// The word of quest 0 with its letters laid on other coordinates (level 0 has the size-4 board
// and one four-letter word per quest).
std::string relaid(pugi::xml_document& doc, int quest, const char* coords) {
    // Only the coordinates change, so the word still belongs to its theme and the planted fault
    // stays the only intended one. The caller must give as many coordinates as the word has
    // letters, or the entry becomes unreadable instead.
    const ParsedSolution parsed = SolutionString::parse(questAt(doc, 0, quest).child_value());
    return parsed.words.at(0).word + ":" + coords;
}

// One planted fault with the problem it must produce. The fault kind, the place and the wording
// are checked together, so a right message at the wrong quest does not count.
struct FaultCase {
    const char* what;
    // Edits a private copy of the document, so a case may damage it freely.
    std::function<void(pugi::xml_document&)> plant;
    ContentFault fault;
    // -1 when the fault belongs to the whole document or to a competition game.
    int level;
    // -1 when the fault concerns a whole level or the document. In competition cases it is the
    // index of the game.
    int quest;
    const char* message;  // part of the message after its location
};

// Builds the start that the validator's message must have. It breaks off after the opening quote
// of the quest's or game's name, so that name is not compared, while a level's display name is.
std::string location(pugi::xml_document& doc, int level, int quest) {
    if (level < 0 && quest < 0) return "document: ";
    if (level < 0) return "game " + std::to_string(quest) + " (\"";
    // The display name is the second "#" field of the level's name, as the level list shows it.
    const std::string name = levelAt(doc, level).attribute("name").value();
    const std::size_t hash = name.find('#');
    // In "1#Farm#x" the marks are at 1 and 6, so 6 - 1 - 1 = 4 characters are taken: "Farm".
    // Without a second mark the length becomes huge and substr stops at the end of the text.
    const std::string display =
        hash == std::string::npos ? "" : name.substr(hash + 1, name.find('#', hash + 1) - hash - 1);
    std::string out = "level " + std::to_string(level) + " (\"" + display + "\")";
    if (quest >= 0) out += ", quest " + std::to_string(quest) + " (\"";
    return out;
}

// Passes when at least one reported problem matches the case. Others may stand beside it, because
// one edit can break several rules at once.
void expectRefused(const pugi::xml_document& base, const FaultCase& c, bool competition) {
    SCOPED_TRACE(c.what);
    pugi::xml_document doc;
    // A deep copy keeps the shared shipped document intact for the cases that follow.
    doc.reset(base);
    c.plant(doc);
    // With the word lists given, the validator can also check that words belong to their theme,
    // which the WordNotInList case depends on.
    const auto& lists = shipped::content().lists;
    ContentValidator validator(&lists);
    const auto problems =
        competition ? validator.validateCompetition(doc) : validator.validateLevels(doc);
    // A fatal failure here returns from this function only, so the caller's loop still runs the
    // remaining cases.
    ASSERT_FALSE(problems.empty());
    // Must come after planting: the message shows the level's name as edited. For the name
    // "Level", which has no "#", the expected display name is empty.
    const std::string where = location(doc, c.level, c.quest);
    std::string all;
    for (const ContentProblem& p : problems) {
        all += p.message + "\n";
        // rfind with position 0 matches only at the start of the message, whereas the case's own
        // text may stand anywhere in it.
        if (p.fault == c.fault && p.level == c.level && p.quest == c.quest &&
            p.message.rfind(where, 0) == 0 && p.message.find(c.message) != std::string::npos) {
            return;
        }
    }
    ADD_FAILURE() << "expected a message starting " << where << " and holding: " << c.message
                  << "\ngot:\n"
                  << all;
}

class ContentValidatorFaults : public testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no fault is planted in documents
    // that did not load.
    void SetUp() override {
        ASSERT_TRUE(shipped::content().loadError.empty()) << shipped::content().loadError;
    }
};

TEST_F(ContentValidatorFaults, LevelDocumentFaultsAreNamedWithLevelQuestAndRule) {
    const std::vector<FaultCase> cases = {
        {"theme outside the list",
         [](auto& d) { questAt(d, 30, 2).attribute("name").set_value("Dinosaurs"); },
         ContentFault::UnknownTheme, 30, 2,
         "the theme \"Dinosaurs\" is not one of the game's themes"},
        {"theme twice in a level",
         [](auto& d) {
             // The later of the two quests takes the blame: quest 5 is reported and the message
             // points back to quest 4.
             questAt(d, 31, 5).attribute("name").set_value(
                 questAt(d, 31, 4).attribute("name").value());
         },
         ContentFault::RepeatedTheme, 31, 5, "the theme is used already by quest 4"},
        {"size without a shape", [](auto& d) { levelAt(d, 0).attribute("size").set_value("13"); },
         ContentFault::UnknownSize, 0, -1, "the size \"13\" selects no board shape"},
        {"size differing in its group",
         [](auto& d) {
             // Levels 6 and 8 share a group. Choosing between 58 and 99 by the size of level 6
             // guarantees a difference whatever size the content uses.
             const int size = levelAt(d, 6).attribute("size").as_int();
             levelAt(d, 8).attribute("size").set_value(size == 99 ? 58 : 99);
         },
         ContentFault::GroupSize, 8, -1,
         "levels 6 to 10 exchange their quests and must share one size"},
        {"a quest missing",
         [](auto& d) { levelAt(d, 40).remove_child(levelAt(d, 40).last_child()); },
         ContentFault::QuestCount, 40, -1, "the level has 9 quests, not 10"},
        {"name without display name",
         [](auto& d) { levelAt(d, 41).attribute("name").set_value("Level"); },
         ContentFault::LevelName, 41, -1, "the name \"Level\" has no display name"},
        {"unreadable solution", [](auto& d) { questAt(d, 50, 0).text().set("CAT:0x0"); },
         ContentFault::Malformed, 50, 0,
         "cannot be read: word entry 0 \"CAT\" has 3 letters but 1 coordinates"},
        {"coordinate off the board",
         [](auto& d) { questAt(d, 0, 1).text().set(relaid(d, 1, "0x0;0x1;0x2;1x0").c_str()); },
         ContentFault::OffBoard, 0, 1, "letter 3 at 1x0 is not a position of the size-4 board"},
        {"position named twice",
         [](auto& d) { questAt(d, 0, 2).text().set(relaid(d, 2, "0x0;0x1;1x1;0x0").c_str()); },
         ContentFault::PositionTwice, 0, 2, "position 0x0 is named twice"},
        {"position left unnamed",
         [](auto& d) {
             // Cutting at the last "|" drops the final word, which leaves its positions unnamed.
             // The quest must hold at least two words, since without a "|" the text would stay as
             // it is.
             std::string text = questAt(d, 100, 3).child_value();
             questAt(d, 100, 3).text().set(text.substr(0, text.rfind('|')).c_str());
         },
         ContentFault::PositionUnnamed, 100, 3, "not named"},
        {"letters apart",
         [](auto& d) { questAt(d, 0, 3).text().set(relaid(d, 3, "0x0;0x2;0x1;1x1").c_str()); },
         ContentFault::NotNeighbours, 0, 3, "letters 0 and 1 at 0x0 and 0x2 are not neighbours"},
        {"word twice in a quest",
         [](auto& d) { questAt(d, 1, 4).text().set("ABC:0x0;0x1;0x2|ABC:1x0;1x1;1x2|D:2x1"); },
         ContentFault::WordTwiceInQuest, 1, 4, "word 1 \"ABC\" repeats word 0"},
        {"word outside the theme's list",
         [](auto& d) {
             // Overwrites just the letters before the first colon. Length and coordinates stay the
             // same, so the entry remains readable and only the lookup in the theme's list fails.
             // The expected text stops at three Q because the word's length depends on the
             // content.
             std::string text = questAt(d, 2, 0).child_value();
             for (std::size_t i = 0; i < text.find(':'); ++i) text[i] = 'Q';
             questAt(d, 2, 0).text().set(text.c_str());
         },
         ContentFault::WordNotInList, 2, 0, "word 0 \"QQQ"},
        {"word twice in a level",
         [](auto& d) { questAt(d, 0, 6).text().set(questAt(d, 0, 5).child_value()); },
         ContentFault::WordTwiceInLevel, 0, 6, "is used already by quest 5"},
        {"levels not in groups of five",
         [](auto& d) { d.document_element().remove_child(d.document_element().last_child()); },
         ContentFault::LevelCount, -1, -1,
         "224 levels, which is not a whole number of groups of five"},
        {"too few levels",
         [](auto& d) {
             // Taking five levels leaves 220, still a whole number of groups, so this reaches the
             // minimum of 221 and not the rule on groups of five.
             for (int i = 0; i < 5; ++i)
                 d.document_element().remove_child(d.document_element().last_child());
         },
         ContentFault::LevelCount, -1, -1, "the document has 220 levels; at least 221 are needed"},
        {"competition document given as level data",
         [](auto& d) { d.document_element().set_name("games"); }, ContentFault::Document, -1, -1,
         "this is a competition document"},
        {"no root", [](auto& d) { d.reset(); }, ContentFault::Document, -1, -1, "no root element"},
    };
    // The flag selects the rules for level documents, so -1 as quest here means a fault of the
    // level itself.
    for (const FaultCase& c : cases) expectRefused(shipped::content().levels, c, false);
}

// Competition games have no level, so each expected problem has level -1 and names the game's
// index in the quest field, or -1 there too for the document.
TEST_F(ContentValidatorFaults, CompetitionDocumentFaultsAreNamedWithGameAndRule) {
    const std::vector<FaultCase> cases = {
        {"theme outside the list",
         [](auto& d) { gameAt(d, 10).attribute("name").set_value("Robots"); },
         ContentFault::UnknownTheme, -1, 10,
         "the theme \"Robots\" is not one of the game's themes"},
        {"puzzle of another board",
         [](auto& d) { gameAt(d, 11).text().set("LION:0x0;0x1;1x1;0x2"); },
         ContentFault::PositionUnnamed, -1, 11, "are not named"},
        {"letters apart",
         [](auto& d) {
             // Every position once, row by row: 0x2 and 0x4 of the top row do not touch.
             SolutionWord all;
             // One letter for each position keeps letters and coordinates equal in number and
             // leaves no position unnamed or repeated. What remains wrong is the jump between
             // tiles that do not touch.
             for (TilePosition p : BoardShape::forSize(42)->positions()) {
                 all.word += 'A';
                 all.tiles.push_back(p);
             }
             gameAt(d, 12).text().set(
                 SolutionString::format(std::vector<SolutionWord>{all}).c_str());
         },
         ContentFault::NotNeighbours, -1, 12, "letters 0 and 1 at 0x2 and 0x4 are not neighbours"},
        {"wrong root", [](auto& d) { d.document_element().set_name("levels"); },
         ContentFault::Document, -1, -1, "the root element is \"levels\", not \"games\""},
        {"no games",
         [](auto& d) {
             // The root itself stays, so the document is refused for holding no game and not for
             // lacking a root element.
             while (d.document_element().first_child())
                 d.document_element().remove_child(d.document_element().first_child());
         },
         ContentFault::Document, -1, -1, "the document holds no game"},
    };
    for (const FaultCase& c : cases) expectRefused(shipped::content().competition, c, true);
}

// One call serves both kinds of document, so it must pick the rules by the root element: the level
// rules refuse a "games" root, and the competition rules refuse "levels". This validator is built
// without word lists.
TEST_F(ContentValidatorFaults, DocumentKindIsChosenByItsRoot) {
    ContentValidator validator;
    EXPECT_TRUE(validator.validateDocument(shipped::content().levels).empty());
    EXPECT_TRUE(validator.validateDocument(shipped::content().competition).empty());
}

// Checks the looser test for a single quest. Unlike the document rules it accepts a board with a
// gap, but it still refuses text, sizes and tile paths that cannot be played.
TEST(ContentValidatorPlayable, RefusesOnlyWhatLeavesTheBoardEmptyOrUnsolvable) {
    // Completes the size-7 board: three letters of EAT on row 0 and these four make seven. The
    // hole case uses TEA instead and leaves 1x2 without a letter.
    constexpr const char* kTeas = "|TEAS:1x0;1x1;2x1;1x2";
    struct Case {
        const char* what;
        std::string solution;
        int size;
        // The exact faults in order; an empty list means the quest is playable.
        std::vector<ContentFault> faults;
    };
    // The first literal is wrapped in std::string because two character pointers cannot be added.
    // In the off-board case 5x5 also leaves 0x2 empty, yet only OffBoard is expected, since gaps
    // are not reported here.
    const std::vector<Case> cases = {
        {"a sound quest", std::string("EAT:0x0;0x1;0x2") + kTeas, 7, {}},
        {"a hole in the board", "EAT:0x0;0x1;0x2|TEA:1x0;1x1;2x1", 7, {}},
        {"more letters than coordinates",
         std::string("EATS:0x0;0x1;0x2") + kTeas,
         7,
         {ContentFault::Malformed}},
        {"nothing at all", "", 7, {ContentFault::Malformed}},
        {"a letter off the board",
         std::string("EAT:0x0;0x1;5x5") + kTeas,
         7,
         {ContentFault::OffBoard}},
        {"a word twice", "EAT:0x0;0x1;0x2|EAT:1x0;1x1;2x1", 7, {ContentFault::WordTwiceInQuest}},
        {"letters of a word apart",
         std::string("EAT:0x0;0x2;0x1") + kTeas,
         7,
         {ContentFault::NotNeighbours}},
        {"two letters on one position",
         "EAT:0x0;0x1;0x2|TEAS:0x0;1x1;2x1;1x2",
         7,
         {ContentFault::PositionTwice}},
        {"a size without a shape",
         std::string("EAT:0x0;0x1;0x2") + kTeas,
         5,
         {ContentFault::UnknownSize}},
    };
    ContentValidator validator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ContentFault> faults;
        for (const ContentProblem& p : validator.checkPlayable(c.size, c.solution, {}))
            faults.push_back(p.fault);
        // Compares the whole list, so an additional fault fails the case too, which expectRefused
        // would let pass.
        EXPECT_EQ(faults, c.faults);
    }
}

}  // namespace
}  // namespace pondrix
