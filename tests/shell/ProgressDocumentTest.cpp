#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/ProgressDocument.h"

namespace pondrix {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string shippedDefault() {
    return readFile(PONDRIX_SOURCE_DIR "/assets/progress.xml");
}

/// A document with n fresh levels.
std::string documentWithLevels(std::size_t n) {
    ProgressDocument doc;
    std::string reason;
    EXPECT_TRUE(doc.parse("<update><data><uniqueID>a</uniqueID></data><words/></update>", reason));
    doc.addNewLevels(n);
    return doc.serialize();
}

TEST(ProgressDocument, ShippedDefaultHoldsTheNewPlayersValues) {
    ProgressDocument doc;
    std::string reason;
    ASSERT_TRUE(doc.parse(shippedDefault(), reason)) << reason;

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"hints", "10"},
        {"iq", "0"},
        {"sounds", "ON"},
        {"notifications", "ON"},
        {"rated", "false"},
        {"uniqueID", "a"},
        {"ggs_signed_in", "false"},
        {"facebook_clicked", "false"},
        {"shared", "false"},
        {"tutorial_hints", "false"},
        {"daily_reward", "none|none|none|none|none"},
        {"video_reward", "none"},
    };
    std::vector<std::pair<std::string, std::string>> actual;
    for (pugi::xml_node c : doc.data().children()) actual.emplace_back(c.name(), c.text().get());
    EXPECT_EQ(actual, expected);

    ASSERT_EQ(doc.levelCount(), 1u);
    EXPECT_STREQ(doc.level(0).attribute("done").value(), "0");
    std::size_t games = 0;
    for (pugi::xml_node g : doc.level(0).children("game")) {
        EXPECT_STREQ(g.attribute("done").value(), "0");
        EXPECT_STREQ(g.attribute("hints").value(), "-1");
        ++games;
    }
    EXPECT_EQ(games, 10u);
    EXPECT_TRUE(doc.needsIdentifier());
}

TEST(ProgressDocument, RefusesDamagedTextAndKeepsTheCurrentDocument) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not XML", "hello"},
        {"cut short", "<update><data><hints>10</hints></data><words><level done=\"0\">"},
        {"wrong root", "<progress><data/><words/></progress>"},
        {"no data", "<update><words/></update>"},
        {"no words", "<update><data/></update>"},
        {"two roots", "<update><data/><words/></update><update><data/><words/></update>"},
        // The save file holds only UTF-8: a document that is not could never be read back.
        {"a byte that is not UTF-8",
         "<update><data><uniqueID>Acme\xE9#M#1abcdefghijk</uniqueID></data><words/></update>"},
        {"a reference to a surrogate", "<update><data><x>&#xD800;</x></data><words/></update>"},
        {"a reference past U+10FFFF", "<update><data a=\"&#x110000;\"/><words/></update>"},
    };
    ProgressDocument doc;
    std::string reason;
    ASSERT_TRUE(doc.parse("<update><data><hints>7</hints></data><words/></update>", reason));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(doc.parse(c.text, reason));
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(doc.field("hints"), "7");
    }
}

TEST(ProgressDocument, SerializedTextParsesBackToTheSameDocument) {
    ProgressDocument doc;
    std::string reason;
    ASSERT_TRUE(doc.parse(shippedDefault(), reason));
    doc.setField("uniqueID", "Sams\xC3\xBCng#<&\">#7abcdefghijk");
    doc.setField("competition", "x");  // missing field: appended
    doc.game(0, 3).attribute("hints") = "0,1|1,0";
    doc.addNewLevels(3);

    const std::string text = doc.serialize();
    ProgressDocument back;
    ASSERT_TRUE(back.parse(text, reason)) << reason;
    EXPECT_EQ(back.serialize(), text);
    EXPECT_EQ(back.field("uniqueID"), "Sams\xC3\xBCng#<&\">#7abcdefghijk");
    EXPECT_EQ(back.field("competition"), "x");
    EXPECT_STREQ(back.game(0, 3).attribute("hints").value(), "0,1|1,0");
    EXPECT_EQ(back.levelCount(), 3u);
}

TEST(ProgressDocument, GrowingFromFiftyToSixtyLevelsAppendsFreshLevelsOnly) {
    ProgressDocument doc;
    std::string reason;
    ASSERT_TRUE(doc.parse(documentWithLevels(50), reason));
    doc.level(49).attribute("done") = "1";
    doc.game(49, 9).attribute("done") = "1";
    doc.game(12, 4).attribute("hints") = "1,1";
    const std::string before = doc.serialize();

    EXPECT_EQ(doc.addNewLevels(60), 10u);
    ASSERT_EQ(doc.levelCount(), 60u);
    // The first fifty levels are exactly what they were, followed by ten fresh ones.
    const std::string after = doc.serialize();
    const std::string head = before.substr(0, before.rfind("</words>"));
    EXPECT_EQ(after.rfind(head, 0), 0u);
    for (std::size_t i = 50; i < 60; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(doc.level(i).attribute("done").value(), "0");
        std::size_t games = 0;
        for (pugi::xml_node g : doc.level(i).children()) {
            EXPECT_STREQ(g.name(), "game");
            EXPECT_STREQ(g.attribute("done").value(), "0");
            EXPECT_STREQ(g.attribute("hints").value(), "-1");
            ++games;
        }
        EXPECT_EQ(games, 10u);
    }

    // Never fewer: a smaller level count removes nothing.
    EXPECT_EQ(doc.addNewLevels(60), 0u);
    EXPECT_EQ(doc.addNewLevels(20), 0u);
    EXPECT_EQ(doc.serialize(), after);
}

TEST(ProgressDocument, IdentifierHasTheMadeFormAndEveryFirstDigitOccurs) {
    std::mt19937 random(2024);
    std::set<char> firstDigits;
    for (int n = 0; n < 500; ++n) {
        const std::string id = ProgressDocument::makeIdentifier("samsung", "SM-G960F", random);
        ASSERT_EQ(id.rfind("samsung#SM-G960F#", 0), 0u) << id;
        const std::string tail = id.substr(17);
        ASSERT_EQ(tail.size(), 12u) << id;
        ASSERT_TRUE(tail[0] >= '0' && tail[0] <= '9') << id;
        for (char c : tail) ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << id;
        firstDigits.insert(tail[0]);
    }
    EXPECT_EQ(firstDigits.size(), 10u) << "every permutation must be reachable";

    struct Case {
        std::string maker, model, prefix;
    };
    const std::vector<Case> cases = {
        {"samsung", "", "PC#PC#"},
        {"", "", "PC#PC#"},
        {"Odd#Maker", "M#1", "Odd_Maker#M_1#"},
        {"Acme\xE9", "M\xFF", "Acme\xEF\xBF\xBD#M\xEF\xBF\xBD#"},
    };
    for (const auto& c : cases) {
        const std::string id = ProgressDocument::makeIdentifier(c.maker, c.model, random);
        EXPECT_EQ(id.substr(0, id.size() - 12), c.prefix);
    }
}

TEST(ProgressDocument, PlayerIdIsTheThirdFieldAndShortIdentifiersAreRemade) {
    struct Case {
        const char* uniqueID;  // nullptr: no uniqueID element
        std::string playerId;
        bool needsIdentifier;
    };
    const std::vector<Case> cases = {
        {nullptr, "", true},
        {"a", "", true},
        {"abcd", "", true},
        {"abcde", "", false},
        {"PC#PC#7k2j", "7k2j", false},
        {"mk#p#", "", false},
        {"m#p#x1#extra", "x1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uniqueID ? c.uniqueID : "(none)");
        ProgressDocument doc;
        std::string reason;
        ASSERT_TRUE(doc.parse("<update><data/><words/></update>", reason));
        if (c.uniqueID) doc.setField("uniqueID", c.uniqueID);
        EXPECT_EQ(doc.playerId(), c.playerId);
        EXPECT_EQ(doc.needsIdentifier(), c.needsIdentifier);
    }
}

}  // namespace
}  // namespace pondrix
