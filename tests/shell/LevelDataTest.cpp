/*
 * Checks that LevelData parses level documents, refuses malformed ones, and moves quests between
 * levels according to a number drawn from the player id. The documents mostly come from
 * levelXml(), whose quest texts name their level and position of origin, so comparing questsOf()
 * after a move with shippedQuests() tells which level the quests came from. The path is parse(),
 * then permutationFor(), then scrambleWords() on the loaded document. Level and quest indices
 * count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/LevelData.h"
#include "tests/shell/LevelXml.h"

namespace pondrix {
namespace {

using testing::levelXml;
using testing::questText;

/// The quest texts of level i, in order.
std::vector<std::string> questsOf(const LevelData& data, std::size_t i) {
    std::vector<std::string> out;
    for (pugi::xml_node g : data.level(i).children("game")) out.push_back(g.text().get());
    return out;
}

/// The quest texts level `from` held in levelXml().
std::vector<std::string> shippedQuests(std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t q = 0; q < 10; ++q) out.push_back(questText(from, q));
    return out;
}

TEST(LevelData, ReadsLevelsQuestsAndDisplayNames) {
    LevelData data;
    std::string reason;
    ASSERT_TRUE(data.parse(levelXml(12), reason)) << reason;
    EXPECT_EQ(data.levelCount(), 12u);
    EXPECT_EQ(std::string(data.game(11, 9).text().get()), questText(11, 9));
    // Past the end both lookups give a null node, which tests as false, so callers can probe
    // without a range check.
    EXPECT_FALSE(data.game(11, 10));
    EXPECT_FALSE(data.level(12));

    struct Case {
        const char* name;
        std::string display;
    };
    // The display name is the second field between '#' signs; a missing closing '#' is accepted,
    // and a name whose second field is absent or empty gives an empty text.
    const std::vector<Case> cases = {
        {"1#Animals & Co#x", "Animals & Co"}, {"1#Last", "Last"}, {"NoFields", ""}, {"#", ""}};
    for (const auto& c : cases) {
        std::string xml = "<levels><level name=\"" + std::string(c.name) + "\" size=\"3\">";
        for (int q = 0; q < 10; ++q) xml += "<game name=\"Fish\">a:0x0</game>";
        xml += "</level></levels>";
        ASSERT_TRUE(data.parse(xml, reason)) << reason;
        EXPECT_EQ(data.displayName(0), c.display) << c.name;
    }
    EXPECT_EQ(data.displayName(5), "");
}

TEST(LevelData, RefusesMalformedDocumentsNamingTheLevel) {
    const std::string good = levelXml(5);
    auto replaceOnce = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        // Changes the first match only. The searched text must occur in the document: with npos as
        // the position, replace() throws std::out_of_range.
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string text;
        std::string reasonPart;
    };
    // Sizes run i mod 13 + 1, so the first size="2" is that of level 1.
    const std::vector<Case> cases = {
        {"not XML", "<levels><level", "not XML"},
        {"no levels", "<levels><other/></levels>", "no level"},
        {"nine quests", replaceOnce("<game name=\"Animals\">" + questText(3, 0) + "</game>", ""),
         "level 3: 9 games"},
        {"eleven quests",
         replaceOnce("</level><level name=\"L3",
                     "<game name=\"A\">x</game></level><level name=\"L3"),
         "level 2: 11 games"},
        {"level without a size", replaceOnce(" size=\"2\"", ""), "level 1: size"},
        {"size not a number", replaceOnce(" size=\"2\"", " size=\"big\""), "level 1: size"},
        {"level without a name", replaceOnce("name=\"L4#Level 4#x\"", ""), "level 4: no name"},
        {"quest without a name",
         replaceOnce("<game name=\"Animals\">" + questText(0, 5), "<game>" + questText(0, 5)),
         "level 0: game 5"},
    };
    LevelData data;
    std::string reason;
    // Two levels are loaded first and most rows hold five, so a count of 2 after a refusal means
    // the old document was kept.
    ASSERT_TRUE(data.parse(levelXml(2), reason));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(data.parse(c.text, reason));
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
        EXPECT_EQ(data.levelCount(), 2u) << "the loaded document stays";
    }
}

TEST(LevelData, PermutationComesFromTheFirstCharacterOfThePlayerId) {
    struct Case {
        std::string playerId;
        bool testMode;
        int permutation;
    };
    // Only the first character counts: "k7" gives 0 despite its digit, and test mode gives 0 even
    // for "7abc".
    const std::vector<Case> cases = {
        {"7k2jabcdefgh", false, 7}, {"0abc", false, 0}, {"9", false, 9},
        {"k7", false, 0},           {"", false, 0},     {"#1", false, 0},
        {"7abc", true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelData::permutationFor(c.playerId, c.testMode), c.permutation)
            << c.playerId << " test mode " << c.testMode;
    }
}

TEST(LevelData, WorkedExamplesMoveTheQuestsOfGroupSixToTen) {
    struct Case {
        int p;
        std::vector<std::size_t> sourceOf;  // for levels 6..10, where their quests come from
    };
    // With 7, level 6 receives the quests of level 8 and level 9 those of level 6; with 1, level 6
    // keeps its own and the other four rotate by one.
    const std::vector<Case> cases = {
        {7, {8, 9, 10, 6, 7}},
        {1, {6, 10, 7, 8, 9}},
        {0, {6, 7, 8, 9, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        LevelData data;
        std::string reason;
        ASSERT_TRUE(data.parse(levelXml(225), reason));
        data.scrambleWords(c.p);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(questsOf(data, 6 + k), shippedQuests(c.sourceOf[k])) << "level " << 6 + k;
        }
    }
}

TEST(LevelData, EveryPermutationKeepsLevelsWholeAndTheEdgesInPlace) {
    const std::string shipped = levelXml(230);
    LevelData original;
    std::string reason;
    ASSERT_TRUE(original.parse(shipped, reason));
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        LevelData data;
        ASSERT_TRUE(data.parse(shipped, reason));
        data.scrambleWords(p);
        ASSERT_EQ(data.levelCount(), 230u);
        for (std::size_t i = 0; i < 230; ++i) {
            pugi::xml_node level = data.level(i);
            ASSERT_STREQ(level.attribute("name").value(),
                         original.level(i).attribute("name").value());
            ASSERT_STREQ(level.attribute("size").value(),
                         original.level(i).attribute("size").value());
            const auto quests = questsOf(data, i);
            ASSERT_EQ(quests.size(), 10u) << "level " << i;
            // 215 levels may move, in 43 groups of five; 0 to 5 and 221 to 229 must keep their
            // quests.
            const bool moves = i >= 6 && i <= 220;
            if (!moves) {
                ASSERT_EQ(quests, shippedQuests(i)) << "level " << i;
                continue;
            }
            // A level's ten quests come together from one level of its own group.
            std::size_t groupStart = 6 + (i - 6) / 5 * 5;
            bool found = false;
            // Integer division finds the group: level 13 gives 6 + 7 / 5 * 5 = 11, so sources 11
            // to 15. A level's own quests also match, since some permutations leave it in place.
            for (std::size_t from = groupStart; from < groupStart + 5; ++from) {
                found = found || quests == shippedQuests(from);
            }
            ASSERT_TRUE(found) << "level " << i;
        }
    }
}

TEST(LevelData, GroupsPastTheEndOfAShortDocumentStayAndLetterIdsChangeNothing) {
    std::string reason;
    LevelData shortData;
    ASSERT_TRUE(shortData.parse(levelXml(14), reason));
    // Levels 6 to 10 form a full group and swap ends under 9, but the next group, 11 to 15, lacks
    // levels 14 and 15 and is left as it was.
    shortData.scrambleWords(9);
    EXPECT_EQ(questsOf(shortData, 6), shippedQuests(10));
    EXPECT_EQ(questsOf(shortData, 10), shippedQuests(6));
    for (std::size_t i = 11; i < 14; ++i) EXPECT_EQ(questsOf(shortData, i), shippedQuests(i));

    LevelData data;
    ASSERT_TRUE(data.parse(levelXml(225), reason));
    // An id starting with a letter gives permutation 0, which leaves the shipped order.
    data.scrambleWords(LevelData::permutationFor("kq83hd0a1b2c", false));
    for (std::size_t i = 0; i < 225; ++i) ASSERT_EQ(questsOf(data, i), shippedQuests(i));
}

}  // namespace
}  // namespace pondrix
