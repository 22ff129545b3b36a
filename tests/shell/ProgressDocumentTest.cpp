/*
 * Checks how a progress document is read from XML text, changed and written back, with no timing
 * and no file but the shipped default. Texts go in through parse, values come out through typed
 * readers such as hints, flag and levelDone, and serialize gives the text that the round-trip
 * tests compare. Tables of cases pin one reading for one stored text, damaged and missing ones
 * included. The helpers parse a document with an empty words element and then call addNewLevels to
 * give it levels.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/ProgressDocument.h"
#include "tests/engine/LogCapture.h"

namespace pondrix {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which parse then refuses.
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
    // The words element starts empty, so addNewLevels(n) makes n levels and not just the
    // difference to those already there.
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
    // Names and values are gathered in document order, so an extra, missing or moved element fails
    // the comparison too.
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
    // The shipped uniqueID is the single letter a, too short to count as an identifier, so a new
    // player gets one made.
    EXPECT_TRUE(doc.needsIdentifier());
}

TEST(ProgressDocument, RefusesDamagedTextAndKeepsTheCurrentDocument) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The rows fall into three groups: text that is not one complete XML document, a document
    // without the needed root, data or words, and text whose characters could not be stored as
    // UTF-8. The tags of the last three rows are in order, so the characters alone are the reason
    // to refuse them.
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
    // The 7 marks the current document. A parse that cleared or half replaced it before refusing a
    // text would lose that value.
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
    // The value mixes a two-byte UTF-8 letter with characters that need escaping in XML, so it
    // tests both the escaping on writing and the unescaping on reading.
    doc.setField("uniqueID", "Sams\xC3\xBCng#<&\">#7abcdefghijk");
    doc.setField("competition", "x");  // missing field: appended
    doc.game(0, 3).attribute("hints") = "0,1|1,0";
    // The shipped document already has one level, so asking for 3 adds two: the argument is the
    // total wanted, not the number to add.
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

/// Fills doc with a document whose data holds only the given children, and one fresh level.
void loadWith(ProgressDocument& doc, const std::string& data) {
    std::string reason;
    EXPECT_TRUE(doc.parse("<update><data>" + data + "</data><words/></update>", reason)) << reason;
    doc.addNewLevels(1);
}

// The whole text must be a number, apart from spaces around it: 1.5 gives hints 1, the fraction
// dropped, but 1.5x gives 0 and not 1. Negative, non-finite and too large values read as 0 as
// well. The largest 64-bit integer is a valid count of hints yet beyond the range of the IQ, so
// that row differs between the two.
TEST(ProgressDocument, NumbersHaveOneReadingForEveryText) {
    struct Case {
        const char* text;
        std::int64_t hints;
        double iq;
    };
    const std::vector<Case> cases = {
        {"12", 12, 12},
        {" 12", 12, 12},
        {"12 ", 12, 12},
        {"12.0", 12, 12},
        {"1.5", 1, 1.5},
        {"1.5x", 0, 0},
        {"", 0, 0},
        {"abc", 0, 0},
        {"-3", 0, 0},
        {"1e300", 0, 0},
        {"nan", 0, 0},
        {"inf", 0, 0},
        {"9223372036854775807", 9223372036854775807, 0},
        {"99999999999999999999", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        ProgressDocument doc;
        loadWith(doc, std::string("<hints>") + c.text + "</hints><iq>" + c.text + "</iq>");
        EXPECT_EQ(doc.hints(), c.hints);
        EXPECT_DOUBLE_EQ(doc.iq(), c.iq);
        EXPECT_EQ(doc.iqHundredths(), static_cast<std::int64_t>(c.iq * 100));
    }
    // A missing element reads like an empty one.
    ProgressDocument empty;
    loadWith(empty, "");
    EXPECT_EQ(empty.hints(), 0);
    EXPECT_DOUBLE_EQ(empty.iq(), 0);
}

TEST(ProgressDocument, FlagsSwitchesAndDoneMarksHaveOneRuleEach) {
    struct Case {
        const char* text;  // null: the element or attribute is missing
        bool flag;         // read as a flag ("true"/"false", default false)
        bool switchOn;     // read as a switch ("ON"/"OFF", default ON)
        bool done;         // read as a done mark ("1"/"0", default not done)
        int logged;        // log lines over the three readings
    };
    // The number in logged is one line per reading that does not know the text. TRUE is known as a
    // flag but not as a switch or a done mark, so it logs 2; yes is known to none of them and logs
    // 3. An empty or missing text takes the default silently and logs 0.
    const std::vector<Case> cases = {
        {"true", true, true, false, 2},   {"TRUE", true, true, false, 2},
        {" True ", true, true, false, 2}, {"false", false, true, false, 2},
        {"FALSE", false, true, false, 2}, {"ON", false, true, false, 2},
        {"on", false, true, false, 2},    {"OFF", false, false, false, 2},
        {" off", false, false, false, 2}, {"1", false, true, true, 2},
        {" 1 ", false, true, true, 2},    {"0", false, true, false, 2},
        {"yes", false, true, false, 3},   {"1.0", false, true, false, 3},
        {"", false, true, false, 0},      {nullptr, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? std::string("\"") + c.text + "\"" : "missing");
        const std::string v = c.text ? c.text : "";
        ProgressDocument doc;
        loadWith(doc, c.text ? "<rated>" + v + "</rated><sounds>" + v + "</sounds>" : "");
        if (c.text) doc.level(0).attribute("done").set_value(c.text);
        if (!c.text) doc.level(0).remove_attribute("done");
        // The capture starts after the document is set up, so its lines come from the three
        // readings below.
        px::test::LogCapture log;
        EXPECT_EQ(doc.flag(ProgressDocument::Flag::Rated), c.flag);
        EXPECT_EQ(doc.switchOn(ProgressDocument::Switch::Sounds), c.switchOn);
        EXPECT_EQ(doc.levelDone(0), c.done);
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.logged);
    }
    // Nothing to read past the end of the document.
    ProgressDocument doc;
    // One level of ten quests is loaded, so level 1 and quest 10 are the first indexes past the
    // end.
    loadWith(doc, "");
    EXPECT_FALSE(doc.levelDone(1));
    EXPECT_FALSE(doc.questDone(0, 10));
    EXPECT_FALSE(doc.questHints(1, 0).has_value());
    EXPECT_FALSE(doc.setQuestHints(0, 10, "1"));
}

TEST(ProgressDocument, DailyHintDatesAreKeysBetweenBars) {
    // Spaces around a key are trimmed and empty pieces between bars are dropped, so |2026-0-1||
    // gives one day.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"none|none|none|none|none", {"none", "none", "none", "none", "none"}},
        {"2026-5-14| 2026-5-15 ", {"2026-5-14", "2026-5-15"}},
        {"", {}},
        {"|2026-0-1||", {"2026-0-1"}},
    };
    for (const auto& [text, days] : cases) {
        ProgressDocument doc;
        loadWith(doc, std::string("<daily_reward>") + text + "</daily_reward>");
        EXPECT_EQ(doc.dailyRewardDays(), days) << text;
    }
    ProgressDocument doc;
    loadWith(doc, "");
    doc.setDailyRewardDays({"none", "2026-5-15"});
    EXPECT_EQ(doc.field("daily_reward"), "none|2026-5-15");
}

// Reading a value and setting it again must not change one byte of the saved text, even where a
// number could be written in several ways: 0.1 goes through 10 hundredths and must come out as
// 0.1, not 0.10.
TEST(ProgressDocument, WritingBackWhatWasReadLeavesTheStoredTextAsItWas) {
    const std::vector<std::string> stored = {
        shippedDefault(),
        "<update><data><hints>9223372036854775807</hints><iq>1.73</iq><sounds>OFF</sounds>"
        "<notifications>ON</notifications><rated>true</rated><uniqueID>maker#M1#7ab3c9d0e1f2"
        "</uniqueID><ggs_signed_in>true</ggs_signed_in><facebook_clicked>false</facebook_clicked>"
        "<shared>true</shared><tutorial_hints>false</tutorial_hints><daily_reward>none|2026-5-14|"
        "2026-5-15</daily_reward></data><words><level done=\"1\"><game done=\"1\" hints=\"1,0|0\"/>"
        "<game done=\"0\" hints=\"-1\"/></level><level done=\"0\"><game done=\"0\" hints=\"-1\"/>"
        "</level></words></update>",
        "<update><data><hints>0</hints><iq>1000000000000</iq></data><words/></update>",
        "<update><data><hints>3</hints><iq>0.1</iq></data><words/></update>",
    };
    using Flag = ProgressDocument::Flag;
    using Switch = ProgressDocument::Switch;
    const std::vector<std::pair<Flag, const char*>> flags = {
        {Flag::Rated, "rated"},
        {Flag::GameServicesSignedIn, "ggs_signed_in"},
        {Flag::FacebookClicked, "facebook_clicked"},
        {Flag::Shared, "shared"},
        {Flag::TutorialHints, "tutorial_hints"},
    };
    const std::vector<std::pair<Switch, const char*>> switches = {
        {Switch::Sounds, "sounds"}, {Switch::Notifications, "notifications"}};
    for (const std::string& text : stored) {
        ProgressDocument doc;
        std::string reason;
        ASSERT_TRUE(doc.parse(text, reason)) << reason;
        const std::string before = doc.serialize();
        doc.setHints(doc.hints());
        doc.setIqHundredths(doc.iqHundredths());
        // An absent element still reads as its default, so writing it back would set a value the
        // document never held. The last two documents have just hints and iq in their data and
        // need these checks.
        for (auto [flag, name] : flags)
            if (doc.data().child(name)) doc.setFlag(flag, doc.flag(flag));
        for (auto [which, name] : switches)
            if (doc.data().child(name)) doc.setSwitch(which, doc.switchOn(which));
        if (doc.data().child("daily_reward")) doc.setDailyRewardDays(doc.dailyRewardDays());
        for (std::size_t i = 0; i < doc.levelCount(); ++i) {
            ProgressDocument::setDone(doc.level(i), doc.levelDone(i));
            // Past the last game the node is empty and converts to false, which ends the loop. For
            // a game that exists questHints has a value, so the optional can be dereferenced.
            for (std::size_t q = 0; doc.game(i, q); ++q) {
                ProgressDocument::setDone(doc.game(i, q), doc.questDone(i, q));
                doc.setQuestHints(i, q, *doc.questHints(i, q));
            }
        }
        EXPECT_EQ(doc.serialize(), before);
    }

    // Each flag and switch is its own element.
    ProgressDocument doc;
    std::string reason;
    ASSERT_TRUE(doc.parse(stored[1], reason));
    const std::vector<bool> flagsRead = {
        doc.flag(Flag::Rated), doc.flag(Flag::GameServicesSignedIn),
        doc.flag(Flag::FacebookClicked), doc.flag(Flag::Shared), doc.flag(Flag::TutorialHints)};
    EXPECT_EQ(flagsRead, (std::vector<bool>{true, true, false, true, false}));
    EXPECT_FALSE(doc.switchOn(Switch::Sounds));
    EXPECT_TRUE(doc.switchOn(Switch::Notifications));
    EXPECT_EQ(doc.iqText(), "1.73");
    EXPECT_EQ(doc.questHints(0, 0), "1,0|0");
}

// 9223372036854775807 is the largest signed 64-bit value, so adding 1 must stop there instead of
// wrapping to a negative number; at the other end counts stop at 0. The IQ has a lower ceiling of
// 1000000000000, which is 100000000000000 hundredths and still fits in 64 bits.
TEST(ProgressDocument, CountsAndTheIqStayInTheirRange) {
    ProgressDocument doc;
    loadWith(doc, "<hints>9223372036854775807</hints><iq>0</iq>");
    EXPECT_EQ(doc.addHints(1), 9223372036854775807);
    EXPECT_EQ(doc.addHints(3), 9223372036854775807);
    EXPECT_EQ(doc.field("hints"), "9223372036854775807") << "never saved negative";
    EXPECT_EQ(doc.addHints(-1), 9223372036854775806);
    doc.setHints(-4);
    EXPECT_EQ(doc.field("hints"), "0");
    EXPECT_EQ(doc.addHints(-1), 0);
    doc.setIqHundredths(-5);
    EXPECT_EQ(doc.field("iq"), "0");
    doc.setIqHundredths(9223372036854775807);
    EXPECT_EQ(doc.field("iq"), "1000000000000");
    EXPECT_EQ(doc.iqHundredths(), 100000000000000) << "the largest IQ still reads back";
}

TEST(ProgressDocument, GrowingFromFiftyToSixtyLevelsAppendsFreshLevelsOnly) {
    ProgressDocument doc;
    std::string reason;
    ASSERT_TRUE(doc.parse(documentWithLevels(50), reason));
    // Marks in the last level, its last quest and a quest further up would show if growing rewrote
    // or moved an existing level.
    doc.level(49).attribute("done") = "1";
    doc.game(49, 9).attribute("done") = "1";
    doc.game(12, 4).attribute("hints") = "1,1";
    const std::string before = doc.serialize();

    EXPECT_EQ(doc.addNewLevels(60), 10u);
    ASSERT_EQ(doc.levelCount(), 60u);
    // The first fifty levels are exactly what they were, followed by ten fresh ones.
    const std::string after = doc.serialize();
    // Cut before the closing words tag, where new levels go in. Searching with rfind from position
    // 0 can match only at the start, so a result of 0 means that the grown text begins with head.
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
    // A fixed seed makes the 500 identifiers the same in each run, so the check that ten different
    // first digits turn up does not fail by chance.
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
    // An empty model turns the maker into PC as well. A # inside a name becomes _, as # separates
    // the fields and the player id is read as the third one. Bytes that are not UTF-8 become
    // U+FFFD, the three bytes EF BF BD.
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
    // The player id is the text between the second and the third #, or up to the end. Four
    // characters are too few for an identifier and five are enough, whatever they hold: mk#p# has
    // an empty player id and still needs no new one.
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
