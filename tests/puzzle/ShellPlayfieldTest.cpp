// The playfield on the real shell: the host reaches the shell's gate, stock and progress, and
// the classic quest's hint account keeps the record in the progress document.

#include <gtest/gtest.h>

#include "engine/Stage.h"
#include "menus/ShopScreen.h"
#include "puzzle/HintsButton.h"
#include "puzzle/QuestHintAccount.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/ShellPlayfieldHost.h"
#include "puzzle/SwipeInput.h"
#include "shell/Notification.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RecordServer.h"

namespace pondrix {
namespace {

// Puts a playfield with the first quest of the first level on a running shell. A tap or swipe goes
// through the real stage, and the tests then look at the progress document, the posted records and
// the analytics lines it leaves behind.
class ShellPlayfieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::HarnessOptions o;
        // Points the game at the fixture's own server, so the records it posts can be read back in
        // the test.
        o.server = server_.url();
        game_ = std::make_unique<testing::GameHarness>(o);
        game_->startUp();
        game_->advance(1800);  // the main menu's entrance holds the input gate until it ends
        GameContext& context = game_->context();
        Main& shell = game_->shell();
        host_ = std::make_unique<ShellPlayfieldHost>(context);
        field_ = std::make_unique<QuestPlayfield>(*host_, context.visibleWidth());
        field_->setStackBounds(70, context.visibleHeight() - 100);
        shell.addChild(*field_);
        // The button belongs to the playfield but is added to the shell as a child of its own.
        shell.addChild(field_->hintsButton());
        // The account is tied to level 0, quest 0, the same quest whose text is loaded below and
        // whose record questHints reads.
        account_ = std::make_unique<QuestHintAccount>(context, 0, 0);
        pugi::xml_node level = context.levelData().level(0);
        pugi::xml_node quest = context.levelData().game(0, 0);
        solution_ = quest.text().get();
        field_->load(
            {.solution = solution_, .size = level.attribute("size").as_int(), .tutorial = true},
            *account_);
        field_->startListening();
        game_->advance(1500);
    }
    // The playfield goes first because it was built on the host and loaded with the account. Left
    // to the members' reverse order, the account would be destroyed before the playfield that uses
    // it.
    void TearDown() override {
        field_.reset();
        host_.reset();
    }
    // Looks the attribute up anew on each call, so a test sees the record as it stands at that
    // moment.
    pugi::xml_attribute questHints() {
        return game_->context().progress().game(0, 0).attribute("hints");
    }

    // Declared before the game, so it is destroyed after it and is still there while the game
    // shuts down.
    testing::RecordServer server_;
    std::unique_ptr<testing::GameHarness> game_;
    std::unique_ptr<ShellPlayfieldHost> host_;
    std::unique_ptr<QuestPlayfield> field_;
    std::unique_ptr<QuestHintAccount> account_;
    std::string solution_;
};

TEST_F(ShellPlayfieldTest, HintsComeFromTheProgressDocumentAndGoBackIntoIt) {
    GameContext& context = game_->context();
    const std::string& first = field_->model().words().front();
    std::string zeros = std::string(questHints().value());
    EXPECT_EQ(zeros.substr(0, 1), "0") << "the new player's -1 is brought into shape";
    EXPECT_EQ(field_->hintsButton().caption(),
              "USE HINT (" + context.progress().field("hints") + ")");

    // The stock is copied as text before the tap, since the tap changes the document itself.
    const std::string before = context.progress().field("hints");
    game_->runtime().stage().tap(field_->hintsButton());
    // One tap must change both sides of the account: the stock falls by one and the quest's record
    // starts with a 1 for the first letter.
    EXPECT_EQ(std::stoi(context.progress().field("hints")), std::stoi(before) - 1);
    EXPECT_EQ(std::string(questHints().value()).substr(0, 2), "1,");

    // The record and the event of the spent hint go out.
    ASSERT_TRUE(game_->advanceUntil(
        [&] { return server_.countAction(std::string("HINT: ") + first[0]) == 1; }));
    for (const testing::PostedRecord& r : server_.records()) {
        // Records of other actions may have arrived as well and are passed over; the wait above
        // has made sure that one of this kind is there.
        if (r.at("action") != std::string("HINT: ") + first[0]) continue;
        EXPECT_EQ(r.at("level"), context.levelData().level(0).attribute("name").value());
        EXPECT_EQ(r.at("theme"), context.levelData().game(0, 0).attribute("name").value());
        EXPECT_EQ(r.at("size"), context.levelData().level(0).attribute("size").value());
        EXPECT_EQ(r.at("word"), first);
    }
    const std::string id = context.progress().playerId();
    // The lines are read back from the game's data folder and matched with the player's id;
    // exactly one may stand for the hint.
    EXPECT_EQ(testing::countEvents(testing::analyticsLines(game_->dataDir()), "Hints Used", "0x0",
                                   id.c_str()),
              1);

    // With the stock spent the button opens the hints screen over the puzzle.
    context.progress().setField("hints", "0");
    // Makes the button take up the stock just written, so that its caption and the next tap go by
    // 0.
    field_->changeHints();
    EXPECT_EQ(field_->hintsButton().caption(), "GET MORE HINTS");
    // The same tap that spent a hint before now leads to the shop, and the event is logged under
    // another label.
    game_->runtime().stage().tap(field_->hintsButton());
    EXPECT_TRUE(game_->screen<ShopScreen>(ScreenId::Shop).isOpen());
    EXPECT_EQ(testing::countEvents(testing::analyticsLines(game_->dataDir()), "Hints Used",
                                   "Not enough!", id.c_str()),
              1);
}

TEST_F(ShellPlayfieldTest, TheStockIsReadByTheProgressRuleAndWrittenAsDigits) {
    struct Case {
        const char* stored;
        const char* caption;
        const char* afterAHint;  // what a press leaves stored
    };
    // " 12" and "12.0" read as 12 and leave plain digits after one press. The largest 64-bit
    // signed number must go down by exactly one, which a double could not represent. "1.5x" and
    // the empty text count as no stock, so a press finds nothing to spend and the stored text
    // stays untouched.
    const Case cases[] = {
        {" 12", "USE HINT (12)", "11"},
        {"12.0", "USE HINT (12)", "11"},
        {"9223372036854775807", "USE HINT (9223372036854775807)", "9223372036854775806"},
        {"1.5x", "GET MORE HINTS", "1.5x"},
        {"", "GET MORE HINTS", ""},
    };
    GameContext& context = game_->context();
    // The cases share one game, so the ones that spend a hint come first: a press without stock
    // opens the hints screen over the puzzle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        context.progress().setField("hints", c.stored);
        field_->changeHints();
        EXPECT_EQ(field_->hintsButton().caption(), c.caption);
        game_->runtime().stage().tap(field_->hintsButton());
        EXPECT_EQ(context.progress().field("hints"), c.afterAHint);
    }
}

TEST_F(ShellPlayfieldTest, ASingleLetterOfANewPlayerShowsTheToast) {
    GameContext& context = game_->context();
    // A score of 0 marks the player as new, which the toast depends on.
    context.progress().setField("iq", "0");
    auto path = field_->swipePath(field_->model().words().front());
    ASSERT_FALSE(path.empty());
    // Press and release at the same point, with no move between them, leave a path of one letter.
    game_->runtime().stage().pointerDown(path[0]);
    game_->runtime().stage().pointerUp(path[0]);
    EXPECT_TRUE(context.notification().isOpen());
    px::DisplayObject* text = context.notification().findPath("txt/txt");
    // The lookup by path can come back null, so it is checked before the text is read.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->plainText(), SwipeInput::kSingleLetterToast);
}

TEST_F(ShellPlayfieldTest, ASwipeUsesTheShellsGate) {
    ScreenStack& screens = game_->screens();
    const std::string word = field_->model().words().front();
    std::vector<std::string> accepted;
    field_->onWordAccepted().connect([&](const std::string& w) { accepted.push_back(w); });
    auto path = field_->swipePath(word);
    // The path has one point for each letter, so the swipe below adds exactly one tile per move.
    ASSERT_EQ(path.size(), word.size());
    px::Stage& stage = game_->runtime().stage();
    stage.pointerDown(path[0]);
    // Starts at 1 because the press has already taken the first point.
    for (std::size_t k = 1; k < path.size(); ++k) stage.pointerMove(path[k]);
    stage.pointerUp(path.back());
    // The word is announced on the release itself, before any game time has passed.
    EXPECT_EQ(accepted, std::vector<std::string>{word});
    // The accepted word keeps the shell's screen stack marked as animating until the drop has had
    // its time; that is the gate the playfield shares with the screens.
    EXPECT_TRUE(screens.animating());
    game_->advance(1500);
    EXPECT_FALSE(screens.animating());
}

}  // namespace
}  // namespace pondrix
