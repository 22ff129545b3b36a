// The swipe through the real stage input: presses, moves and releases at tile centres.

#include <gtest/gtest.h>

#include "engine/Stage.h"
#include "puzzle/AnswerSlots.h"
#include "puzzle/Board.h"
#include "puzzle/LetterItem.h"
#include "puzzle/SwipeInput.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WordCaption.h"
#include "puzzle/WordItemBottom.h"
#include "tests/puzzle/PlayfieldFixture.h"

namespace pondrix {
namespace {

// row 0:  E A T      EAT stands on row 0; TEAS on the rest. EAT can also be traced over
// row 1:  T E S      TEAS's tiles: E(1,1) A(2,1) T(1,0).
// row 2:    A
constexpr const char* kEatTeas = "EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2";

// Collects the words the playfield announces. The handler is connected once and outlasts later
// loads, so accepted_ keeps growing until a test clears it.
class SwipeTest : public testing::PlayfieldTest {
protected:
    std::vector<std::string> accepted() const { return accepted_; }
    void SetUp() override {
        field_->onWordAccepted().connect([this](const std::string& w) { accepted_.push_back(w); });
    }
    std::vector<std::string> accepted_;
};

TEST_F(SwipeTest, PathFollowsTheFingerAndStepsBack) {
    load(kEatTeas, 7);
    struct Step {
        const char* what;
        TilePosition to;
        std::string caption;
        std::vector<std::string> lit;
    };
    // The steps continue one path, so their order matters. Only the tile just before the last
    // takes a step back: with E, A, E traced, going to A shortens the path to EA, while going to
    // the first E leaves it as it is.
    const std::vector<Step> steps = {
        {"a tile that does not touch E adds nothing", {0, 2}, "E", {"0x0"}},
        {"a touching tile is added", {0, 1}, "EA", {"0x0", "0x1"}},
        {"and the next one", {1, 1}, "EAE", {"0x0", "0x1", "1x1"}},
        {"an earlier tile of the path changes nothing", {0, 0}, "EAE", {"0x0", "0x1", "1x1"}},
        {"back onto the tile before the last steps back", {0, 1}, "EA", {"0x0", "0x1"}},
        {"the current tile itself changes nothing", {0, 1}, "EA", {"0x0", "0x1"}},
        {"stepping back again", {0, 0}, "E", {"0x0"}},
        {"the first tile cannot be stepped off", {0, 0}, "E", {"0x0"}},
    };
    press({0, 0});
    EXPECT_EQ(field_->caption().text(), "E");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        move(s.to);
        EXPECT_EQ(field_->caption().text(), s.caption);
        EXPECT_EQ(litTiles(), s.lit);
        // The caption shows one letter per tile of the path, so the two lengths must agree.
        EXPECT_EQ(field_->swipe().path().size(), s.caption.size());
    }
    // Rising tones for each new tile, none for stepping back.
    EXPECT_EQ(host_->sounds, (std::vector<std::string>{"letter 1", "letter 2", "letter 3"}));
    // EAE is not a word of the puzzle, so the release lets the path go: the caption empties, the
    // lights go out and the tiles are free for the next path.
    release();
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(field_->caption().text(), "");
    EXPECT_TRUE(litTiles().empty());
    for (LetterItem* t : field_->board().tiles()) EXPECT_FALSE(t->inUse);
}

// On the 7 x 9 board: NAYL down column 4; SOFT slanting down to the right from the corner, one
// tile a column.
constexpr const char* kFarApart = "NAYL:0x4;1x4;2x4;3x4|SOFT:0x0;1x1;1x2;2x3";

TEST_F(SwipeTest, AFastFingerGetsTheTilesItPassedOver) {
    struct Case {
        const char* what;
        std::vector<TilePosition> samples;  // the press, then one move to each
        std::string caption;
        int tones;  // one rising tone per tile added
    };
    // A move from 0x4 to 3x4 must pick up 1x4 and 2x4 on the way, which gives four tones for NAYL.
    // Moving back from 3x4 to 1x4 drops L and Y and leaves NA, still with four tones, because
    // stepping back is silent. From 0x4 straight to 2x3 no tile can join, so N stays alone.
    const std::vector<Case> cases = {
        {"one tile a move", {{0, 4}, {1, 4}, {2, 4}, {3, 4}}, "NAYL", 4},
        {"a move past two tiles", {{0, 4}, {2, 4}, {3, 4}}, "NAYL", 4},
        {"one move over the whole word", {{0, 4}, {3, 4}}, "NAYL", 4},
        {"a slanting move across three columns", {{0, 0}, {2, 3}}, "SOFT", 4},
        {"a tile that does not touch the last is still skipped", {{0, 4}, {2, 3}}, "N", 1},
        {"a fast move back steps back over each tile", {{0, 4}, {3, 4}, {1, 4}}, "NA", 4},
        {"back to the first tile keeps it", {{0, 4}, {3, 4}, {0, 4}}, "N", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(kFarApart, 99);
        press(c.samples.front());
        // The first sample was the press, so the moves begin with the second.
        for (std::size_t k = 1; k < c.samples.size(); ++k) move(c.samples[k]);
        EXPECT_EQ(field_->caption().text(), c.caption);
        EXPECT_EQ(field_->swipe().path().size(), c.caption.size());
        // Counted before the release, so it covers the tones of tracing and nothing that follows
        // from a found word.
        EXPECT_EQ(host_->sounds.size(), static_cast<std::size_t>(c.tones));
        release();
        advance(1500);  // a word found lands, and input opens again
    }
    // A finger coming onto the board from above picks up the first tile it crosses.
    load(kFarApart, 99);
    // Several cases above ended in a found word; without this their words would stand in the list
    // compared below.
    accepted_.clear();
    // The press lands 200 above the centre of N, off the tiles. The single move then runs down the
    // whole column and must start the path at N and take in the rest.
    runtime_->stage().pointerDown({at({0, 4}).x, at({0, 4}).y - 200});
    move({3, 4});
    release();
    EXPECT_EQ(accepted(), std::vector<std::string>{"NAYL"});
}

TEST_F(SwipeTest, AWordIsJudgedByItsTextWhereverItIsTraced) {
    struct Case {
        const char* what;
        const char* solution;
        std::vector<TilePosition> path;
        std::string accepted;   // empty: let go
        int slot;               // the slot that becomes found
        std::size_t remaining;  // tiles left on the board after the drop
    };
    // The two boards start with 7 and 6 tiles, and a found word of three letters takes three away,
    // leaving 4 and 3. BAT traced backwards reads TAB, so it fills slot 1 although the finger
    // never touched TAB's own tiles.
    const std::vector<Case> cases = {
        {"on its own tiles", kEatTeas, {{0, 0}, {0, 1}, {0, 2}}, "EAT", 0, 4},
        {"over another word's tiles", kEatTeas, {{1, 1}, {2, 1}, {1, 0}}, "EAT", 0, 4},
        {"backwards is not a word", kEatTeas, {{0, 2}, {0, 1}, {0, 0}}, "", -1, 7},
        {"backwards that is itself a word",
         "BAT:0x0;0x1;0x2|TAB:1x0;1x1;1x2",
         {{0, 2}, {0, 1}, {0, 0}},
         "TAB",
         1,
         3},
        {"a part of a word is not a word", kEatTeas, {{1, 0}, {1, 1}, {2, 1}}, "", -1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        accepted_.clear();
        load(c.solution, 7);
        trace(c.path);
        // A path that spells no word must leave no trace: nothing is announced, no tile stays lit,
        // input stays open and the board keeps all its tiles.
        if (c.accepted.empty()) {
            EXPECT_TRUE(accepted().empty());
            EXPECT_TRUE(litTiles().empty());
            EXPECT_FALSE(host_->gate);
            EXPECT_EQ(field_->board().tiles().size(), c.remaining);
            continue;
        }
        EXPECT_EQ(accepted(), std::vector<std::string>{c.accepted});
        EXPECT_TRUE(host_->gate) << "input waits for the drop";
        advance(1500);
        // The tiles that leave are those under the finger, not the ones the solution gives the
        // word. In the second case EAT is found but TEAS loses its E, A and T.
        for (TilePosition p : c.path) {
            EXPECT_EQ(field_->board().tileAt(p), nullptr) << "the traced tiles left";
            // The model marks an emptied place with the character 0, so board and model must agree
            // on what has left.
            EXPECT_EQ(field_->model().content(p), '0');
        }
        EXPECT_EQ(field_->board().tiles().size(), c.remaining);
        // Compares every slot, so a slot marked by mistake fails as well as one that was missed.
        for (std::size_t s = 0; s < field_->slots().slots().size(); ++s)
            EXPECT_EQ(field_->slots().slots()[s]->found, static_cast<int>(s) == c.slot);
        EXPECT_EQ(field_->wordsFound(), std::vector<std::string>{c.accepted});
    }
}

TEST_F(SwipeTest, AFoundWordTracedAgainFliesAgainWithoutCountingTwice) {
    load(kEatTeas, 7);
    int completions = 0;
    field_->onAllWordsFound().connect([&] { ++completions; });
    traceAndLand({{0, 0}, {0, 1}, {0, 2}});
    // The second EAT uses up tiles of TEAS: 7 - 3 - 3 leaves one tile on the board. Its flight is
    // announced again, but the found list keeps a single entry, and with TEAS still open the
    // puzzle does not count as complete.
    traceAndLand({{1, 1}, {2, 1}, {1, 0}});
    EXPECT_EQ(accepted(), (std::vector<std::string>{"EAT", "EAT"}));
    EXPECT_EQ(field_->wordsFound(), std::vector<std::string>{"EAT"});
    EXPECT_EQ(field_->board().tiles().size(), 1u);
    EXPECT_FALSE(field_->slots().slots()[1]->found);
    EXPECT_EQ(completions, 0);
}

TEST_F(SwipeTest, PressesDuringTheDropAreIgnored) {
    load(kEatTeas, 7);
    trace({{0, 0}, {0, 1}, {0, 2}});
    // The trace has made its own tones; clearing them leaves only what the ignored press might
    // add.
    host_->sounds.clear();
    press({1, 0});
    move({1, 1});
    EXPECT_EQ(field_->caption().text(), "");
    EXPECT_FALSE(field_->board().tileAt({1, 0})->lit());
    release();
    EXPECT_TRUE(host_->sounds.empty());

    // Gives the drop time to finish, which opens the gate again.
    advance(1500);
    EXPECT_FALSE(host_->gate);
    press({1, 0});
    EXPECT_EQ(field_->caption().text(), "T") << "input opens again after the drop";
    release();
}

TEST_F(SwipeTest, ASingleLetterAsksANewPlayerToSwipe) {
    struct Case {
        double iq;
        bool toast;
    };
    // The limit lies at an IQ of 1: 0.99 still brings the toast and 1 no longer does.
    for (Case c : {Case{0, true}, Case{0.99, true}, Case{1, false}, Case{4.2, false}}) {
        SCOPED_TRACE(c.iq);
        host_->iq = c.iq;
        // The host is shared by the cases, so a toast from the one before would be counted again.
        host_->toasts.clear();
        load(kEatTeas, 7);
        press({0, 1});
        EXPECT_EQ(field_->caption().text(), "A");
        EXPECT_EQ(litTiles(), std::vector<std::string>{"0x1"});
        EXPECT_EQ(host_->sounds, std::vector<std::string>{"letter 1"});
        release();
        EXPECT_EQ(host_->toasts.size(), c.toast ? 1u : 0u);
        if (c.toast) {
            EXPECT_EQ(host_->toasts[0], SwipeInput::kSingleLetterToast);
        }
        EXPECT_TRUE(litTiles().empty());
        EXPECT_EQ(field_->caption().text(), "");
    }
}

TEST_F(SwipeTest, APressOffTheTilesStartsNoPathButTheFingerMaySlideOnto) {
    // With a score of 0 a single letter would bring the toast, so its absence below can only come
    // from there being no path.
    host_->iq = 0;
    load(kEatTeas, 7);
    px::Stage& stage = runtime_->stage();
    stage.pointerDown({5, 5});
    stage.pointerUp({5, 5});
    EXPECT_TRUE(host_->toasts.empty()) << "a release without a path checks nothing";

    // Beside the board, level with T, so the finger passes over no other tile on its way.
    stage.pointerDown({5, at({1, 0}).y});
    // The finger is already down, so coming onto T starts the path without a new press, and the
    // later moves extend it to TEAS.
    move({1, 0});
    move({1, 1});
    EXPECT_EQ(field_->caption().text(), "TE");
    move({2, 1});
    move({1, 2});
    release();
    EXPECT_EQ(accepted(), std::vector<std::string>{"TEAS"});
}

// The hand points only on a puzzle loaded as a tutorial. A press stops it and puts it on frame 1,
// and the release sets it going again; without a tutorial, neither may start it.
TEST_F(SwipeTest, TheTutorialHandRestsWhileAFingerIsDown) {
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        load(kEatTeas, 7, tutorial);
        TutorialHand& hand = field_->hand();
        EXPECT_EQ(hand.pointing(), tutorial);
        press({0, 0});
        EXPECT_FALSE(hand.pointing());
        EXPECT_EQ(hand.currentFrame(), 1);
        release();
        EXPECT_EQ(hand.pointing(), tutorial);
        advance(5000);
        EXPECT_EQ(hand.pointing(), tutorial) << "the animation keeps looping";
    }
}

TEST_F(SwipeTest, DisabledInputLetsThePathGoAndTakesNoPress) {
    load(kEatTeas, 7);
    press({0, 0});
    move({0, 1});
    // Switched off in the middle of EA, the path is dropped at once. The following move to T would
    // have completed EAT, so the empty list shows that neither the move nor the release was taken.
    field_->setInputEnabled(false);
    EXPECT_EQ(field_->caption().text(), "");
    EXPECT_TRUE(litTiles().empty());
    move({0, 2});
    release();
    EXPECT_TRUE(accepted().empty());
    trace({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_TRUE(accepted().empty());

    // Enabling and listening are separate conditions: with input enabled again, a playfield that
    // has stopped listening still takes no swipe.
    field_->setInputEnabled(true);
    field_->stopListening();
    trace({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_TRUE(accepted().empty()) << "a closed screen does not listen";
    field_->startListening();
    trace({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(accepted(), std::vector<std::string>{"EAT"});
}

TEST_F(SwipeTest, GoingToTheBackgroundLetsThePathGo) {
    load(kEatTeas, 7);
    px::Stage& stage = runtime_->stage();
    press({1, 0});
    move({1, 1});
    ASSERT_EQ(field_->caption().text(), "TE");
    // No release reaches the stage here; losing the foreground alone has to end the path.
    stage.deactivate();
    EXPECT_FALSE(field_->swipe().tracing());
    EXPECT_EQ(field_->caption().text(), "");
    EXPECT_TRUE(litTiles().empty());
    // A tile still marked as in use could not be told from one in a live path, so the flags must
    // be cleared together with the lights.
    for (LetterItem* t : field_->board().tiles()) EXPECT_FALSE(t->inUse);
    stage.activate();
    // This A touches the E that came last, so a surviving path would now read TEA.
    move({2, 1});
    EXPECT_EQ(field_->caption().text(), "") << "the old path does not go on";

    // Back in the game, the next press starts afresh, whether or not the release ever came.
    trace({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(accepted(), std::vector<std::string>{"EAT"});
}

TEST_F(SwipeTest, SwipePathFindsAChainOfFreeTiles) {
    load(kEatTeas, 7);
    // The points come back in stage coordinates, one per letter, ready to be fed to the pointer
    // calls.
    auto eat = field_->swipePath("EAT");
    ASSERT_EQ(eat.size(), 3u);
    EXPECT_DOUBLE_EQ(eat[0].x, at({0, 0}).x) << "the word's own tiles first";
    // SEAT is not a word of the puzzle: the search only needs neighbouring tiles with the right
    // letters, here S, E, A and T. There is no C on the board, so CAT gives an empty path.
    EXPECT_EQ(field_->swipePath("SEAT").size(), 4u);
    EXPECT_TRUE(field_->swipePath("CAT").empty());

    // After EAT's own tiles leave, another chain spells it.
    traceAndLand({{0, 0}, {0, 1}, {0, 2}});
    // Row 0 has gone, so the chain now runs over 1x1, 2x1 and 1x0, which belong to TEAS.
    auto again = field_->swipePath("EAT");
    ASSERT_EQ(again.size(), 3u);
    px::Stage& stage = runtime_->stage();
    stage.pointerDown(again[0]);
    stage.pointerMove(again[1]);
    stage.pointerMove(again[2]);
    stage.pointerUp(again[2]);
    EXPECT_EQ(accepted(), (std::vector<std::string>{"EAT", "EAT"}));
    advance(1500);
    EXPECT_TRUE(field_->swipePath("TEAS").empty()) << "its E and A are gone";
}

}  // namespace
}  // namespace pondrix
