/*
 * Exercises what completing a quest does to the player's progress document. A first completion
 * adds a hundredth of an IQ point per letter and marks the quest, and the quest with index 9 also
 * closes its level and pays bonus hints. A replay or a quest outside the document leaves the
 * stored data as it was. The outcome that comes back carries the scores in hundredths, so the
 * tests compare it as whole numbers and the document as text. The fixture builds a fresh document
 * before each test, and tests that loop over cases build another when a case needs its quest
 * unplayed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/QuestCompletion.h"
#include "shell/ProgressDocument.h"
#include "tests/engine/LogCapture.h"

namespace pondrix {
namespace {

// A player with 40 fresh levels, 10 hints and the given IQ.
class QuestCompletionTest : public ::testing::Test {
protected:
    void SetUp() override { reset("1.5"); }
    // Replaces the whole document, so quests completed in an earlier case count as new again. The
    // IQ is pasted into the XML as it stands and must therefore not contain markup.
    void reset(const std::string& iq) {
        std::string reason;
        ASSERT_TRUE(doc.parse("<update><data><hints>10</hints><iq>" + iq +
                                  "</iq><rated>false</rated></data><words/></update>",
                              reason))
            << reason;
        // Level indexes run from 0 to 39, which makes 39 the last that can be completed.
        doc.addNewLevels(40);
    }
    std::string done(int level, int quest) const {
        return doc.game(level, quest).attribute("done").value();
    }
    std::string levelDone(int level) const { return doc.level(level).attribute("done").value(); }
    ProgressDocument doc;
};

TEST_F(QuestCompletionTest, FirstCompletionRaisesIqByLettersAndMarksTheQuest) {
    // 23 letters are worth 0.23, so 1.5 becomes 1.73 in the document and 173 in the outcome;
    // taking off questIq, 23, gives back the old 150.
    CompletionOutcome out = QuestCompletion::complete(doc, 0, 4, 23);
    EXPECT_TRUE(out.firstCompletion);
    EXPECT_FALSE(out.levelCompleted);
    EXPECT_EQ(doc.field("iq"), "1.73");
    EXPECT_EQ(done(0, 4), "1");
    EXPECT_EQ(levelDone(0), "0");
    EXPECT_EQ(doc.field("hints"), "10");
    // The panel counts from the old score up to the new one.
    EXPECT_EQ(out.iq - out.questIq, 150);
    EXPECT_EQ(out.iq, 173);
    EXPECT_EQ(out.questsDone, 1);
}

TEST_F(QuestCompletionTest, IqIsStoredToTwoDecimalsWrittenPlainly) {
    struct Case {
        std::string before;
        int letters;
        std::string after;
    };
    // Trailing zeros and a bare point are not written: 1.9 + 0.10 is stored as 2. 12.346 with 4
    // letters comes to 12.386 and is stored as 12.39. Blanks around the number are accepted.
    const std::vector<Case> cases = {
        {"0", 10, "0.1"},       {"1.9", 10, "2"},    {"1.10", 23, "1.33"}, {"0.57", 43, "1"},
        {"12.346", 4, "12.39"}, {"99.99", 1, "100"}, {" 2.5 ", 50, "3"},   {"0", 0, "0"},
    };
    for (const Case& c : cases) {
        reset(c.before);
        QuestCompletion::complete(doc, 2, 0, c.letters);
        EXPECT_EQ(doc.field("iq"), c.after) << c.before << " + " << c.letters << " letters";
    }
}

TEST_F(QuestCompletionTest, IqThatIsNotANumberCountsAsZeroWithALogLine) {
    // Values such as nan, inf and 1e300 are treated like plain text: the score restarts at 0, and
    // 12 letters make it 0.12.
    for (const std::string bad : {"abc", "", "1.5x", "nan", "inf", "1e300"}) {
        reset(bad);
        // Made after the reset, so the count covers just the line that completing the quest
        // writes.
        px::test::LogCapture log;
        QuestCompletion::complete(doc, 0, 0, 12);
        EXPECT_EQ(doc.field("iq"), "0.12") << "iq was \"" << bad << "\"";
        EXPECT_EQ(log.count("is not a number"), 1) << bad;
    }
}

TEST_F(QuestCompletionTest, ReplayChangesNothingInTheDocument) {
    QuestCompletion::complete(doc, 3, 9, 30);  // level 3 done, bonus paid
    QuestCompletion::complete(doc, 3, 2, 20);
    // The document now holds 1.5 + 0.30 + 0.20, which is the 200 expected from every replay below.
    // Comparing the whole text catches a change in any field, not just in the score.
    const std::string before = doc.serialize();
    for (int quest : {9, 2, 9}) {
        CompletionOutcome out = QuestCompletion::complete(doc, 3, quest, 30);
        EXPECT_FALSE(out.firstCompletion) << quest;
        EXPECT_FALSE(out.levelCompleted) << quest;
        EXPECT_FALSE(out.rateScreen.has_value()) << "replays leave the rate flag alone";
        EXPECT_EQ(out.iq, 200) << "the counter still runs up to the stored score";
        EXPECT_EQ(out.questIq, 30);
        EXPECT_EQ(doc.serialize(), before) << quest;
    }
}

TEST_F(QuestCompletionTest, LastQuestPaysTheLevelBonusOnce) {
    struct Case {
        int level;
        int bonus;
    };
    // The cases stand on both sides of the step in the bonus: index 30 still pays two hints and 31
    // pays one.
    for (const Case& c : std::vector<Case>{{3, 2}, {30, 2}, {31, 1}, {39, 1}}) {
        reset("0");
        // The earlier quests of the level are still open; completing index 9 is enough to close
        // it.
        CompletionOutcome out = QuestCompletion::complete(doc, c.level, 9, 40);
        EXPECT_TRUE(out.levelCompleted) << c.level;
        EXPECT_EQ(out.bonusHints, c.bonus) << c.level;
        EXPECT_EQ(doc.field("hints"), std::to_string(10 + c.bonus)) << c.level;
        EXPECT_EQ(levelDone(c.level), "1") << c.level;
        // Replaying it pays nothing more.
        out = QuestCompletion::complete(doc, c.level, 9, 40);
        EXPECT_FALSE(out.levelCompleted);
        EXPECT_EQ(doc.field("hints"), std::to_string(10 + c.bonus)) << c.level;
    }
}

TEST_F(QuestCompletionTest, LevelBonusIsAddedToTheStockAsItReadsAndSaturates) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Level 3 pays two hints. " 12" and "12.0" read as 12 and give 14, while "1.5x", the empty
    // text and "-3" count as 0 and give 2. One below the largest 64-bit signed number, adding 2
    // would overflow, so the sum stops at that number.
    const Case cases[] = {
        {" 12", "14"},
        {"12.0", "14"},
        {"1.5x", "2"},
        {"", "2"},
        {"-3", "2"},
        {"9223372036854775806", "9223372036854775807"},
        {"9223372036854775807", "9223372036854775807"},
    };
    for (const Case& c : cases) {
        reset("0");
        // Must follow the reset, which writes a stock of 10.
        doc.setField("hints", c.before);
        EXPECT_TRUE(QuestCompletion::complete(doc, 3, 9, 40).levelCompleted) << c.before;
        EXPECT_EQ(doc.field("hints"), c.after) << c.before;
    }
}

TEST_F(QuestCompletionTest, OnlyTheLastQuestCompletesTheLevel) {
    for (int quest = 0; quest < 9; ++quest) {
        EXPECT_FALSE(QuestCompletion::complete(doc, 5, quest, 20).levelCompleted) << quest;
        EXPECT_EQ(levelDone(5), "0");
    }
    // Nine completions without the last have paid no hints.
    EXPECT_EQ(doc.field("hints"), "10");
    EXPECT_TRUE(QuestCompletion::complete(doc, 5, 9, 20).levelCompleted);
}

TEST_F(QuestCompletionTest, RateFlagFollowsEveryFirstCompletion) {
    struct Case {
        int level, quest;
        bool rate;
    };
    // Levels 10, 15, 20 and 25 ask for the rate screen and levels 0, 5, 6 and 11 do not, whichever
    // quest is played. The cases share one document, so no level and quest pair may appear twice:
    // the second would be a replay.
    const std::vector<Case> cases = {{10, 9, true}, {5, 9, false},  {0, 9, false}, {15, 3, true},
                                     {20, 0, true}, {11, 9, false}, {25, 9, true}, {6, 2, false}};
    for (const Case& c : cases) {
        CompletionOutcome out = QuestCompletion::complete(doc, c.level, c.quest, 20);
        // A first completion sets the flag to true or false, whereas a replay leaves it empty; it
        // has to be present before it is read.
        ASSERT_TRUE(out.rateScreen.has_value());
        EXPECT_EQ(*out.rateScreen, c.rate) << c.level << "x" << c.quest;
    }
}

TEST_F(QuestCompletionTest, QuestsDoneAreCountedOverTheWholeDocument) {
    QuestCompletion::complete(doc, 0, 0, 4);
    QuestCompletion::complete(doc, 0, 1, 4);
    QuestCompletion::complete(doc, 7, 3, 4);
    // The count in the outcome includes the quest just completed: two in level 0, one in level 7
    // and this one.
    EXPECT_EQ(QuestCompletion::complete(doc, 12, 9, 4).questsDone, 4);
    EXPECT_EQ(QuestCompletion::questsDone(doc), 4);
}

TEST_F(QuestCompletionTest, MissingQuestPaysNothingButStillCounts) {
    px::test::LogCapture log;
    const std::string before = doc.serialize();
    // The pairs lie just past the last level, just past the last quest and below the first level.
    for (auto [level, quest] : std::vector<std::pair<int, int>>{{40, 0}, {0, 10}, {-1, 0}}) {
        CompletionOutcome out = QuestCompletion::complete(doc, level, quest, 23);
        EXPECT_FALSE(out.firstCompletion);
        // The outcome still reports the stored score of 1.5, without the 23 letters.
        EXPECT_EQ(out.iq, 150);
    }
    EXPECT_EQ(doc.serialize(), before);
    EXPECT_EQ(log.count("pays nothing"), 3);
}

}  // namespace
}  // namespace pondrix
