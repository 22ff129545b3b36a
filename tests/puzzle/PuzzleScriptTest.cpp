#include <gtest/gtest.h>

#include <string>

#include "driver/ScriptRunner.h"
#include "engine/DocumentsFolder.h"
#include "shell/ProgressDocument.h"
#include "shell/StoredNumber.h"
#include "tests/puzzle/PuzzleGame.h"

namespace pondrix {
namespace {

// A headless script plays the first three quests of the shipped first level with swipes,
// spending a hint on the third, and the save file written afterwards holds all of it.
TEST(PuzzleScript, ThreeQuestsAndAHintEndUpInTheSaveFile) {
    testing::PuzzleGame g;
    auto wordsOf = [&](int quest) {
        std::string out;
        for (const SolutionWord& w :
             SolutionString::parse(g.context().levelData().game(0, quest).text().get()).words)
            out += "swipe " + w.word + "\nwait 1500\n";
        return out;
    };
    int letters = 0;
    for (int quest = 0; quest < 3; ++quest)
        for (const SolutionWord& w :
             SolutionString::parse(g.context().levelData().game(0, quest).text().get()).words)
            letters += static_cast<int>(w.word.size());
    // Each panel stays at most 1.7 s + (13 + 69) / 20 + 1 s; the next entrance takes 1 s.
    const std::string script = "quest 0 0\nwait 1100\n" + wordsOf(0) + "wait 8000\n" + wordsOf(1) +
                               "wait 8000\ntap gameScreen/hintsBtn\nwait 300\n" + wordsOf(2) +
                               "wait 8000\n";
    const int hints = std::stoi(g.progress().field("hints"));
    ScriptRunner runner(g.game().runtime(), g.game().game());
    ASSERT_EQ(runner.run(script, "three-quests"), 0);
    EXPECT_EQ(g.screen().questIndex(), 3);
    g.advance(3500);  // past the save throttle

    ProgressDocument saved;
    std::string reason;
    ASSERT_TRUE(g.game().readSaveFile(saved, reason)) << reason;

    for (int quest = 0; quest < 10; ++quest)
        EXPECT_STREQ(saved.game(0, quest).attribute("done").value(), quest < 3 ? "1" : "0")
            << quest;
    EXPECT_STREQ(saved.level(0).attribute("done").value(), "0");
    EXPECT_EQ(saved.field("iq"), StoredNumber::plainText(letters));
    EXPECT_EQ(saved.field("hints"), std::to_string(hints - 1));
    const std::string record = saved.game(0, 2).attribute("hints").value();
    EXPECT_EQ(record.substr(0, 2), "1,") << record;
    EXPECT_EQ(record.find('1', 1), std::string::npos) << "one letter revealed: " << record;
}

}  // namespace
}  // namespace pondrix
