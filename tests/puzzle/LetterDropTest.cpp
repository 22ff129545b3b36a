// The letter drop, driven by real swipes on a playfield.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/FrameRate.h"
#include "puzzle/AnswerSlots.h"
#include "puzzle/Board.h"
#include "puzzle/LetterDrop.h"
#include "puzzle/LetterItem.h"
#include "puzzle/LetterItemBottom.h"
#include "puzzle/WordItemBottom.h"
#include "tests/puzzle/PlayfieldFixture.h"

namespace pondrix {
namespace {

// Each word lists its cells as row x column in spelling order. TEAS bends: its A is at 2x1 in the
// next row and its S back in row 1.
constexpr const char* kEatTeas = "EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2";

// Bounds taken against nullptr come out in stage pixels, so a tile on the board and a box in a
// slot can be compared although their parents differ. A rectangle at 30, 40 of 20 by 10 gives 40,
// 45.
px::Point centre(const px::DisplayObject& o) {
    px::Rect b = o.getBounds(nullptr);
    return {b.x + b.w / 2, b.y + b.h / 2};
}

using LetterDropTest = testing::PlayfieldTest;

TEST_F(LetterDropTest, EachTileLandsOnItsOwnBoxOfTheSlot) {
    load(kEatTeas, 7);
    struct Landing {
        char tile, box;
        px::Point tileAt, boxAt;
        double tileWidth;
    };
    std::vector<Landing> landings;
    // Positions are copied at the moment of arrival, because a landed tile leaves the board and
    // the checks run only after the whole drop.
    field_->drop().onTileArrived().connect([&](LetterItem& t, LetterItemBottom& b) {
        landings.push_back({t.letter, b.letter, centre(t), centre(b), t.getBounds(nullptr).w});
    });
    // TEAS traced over its own tiles, so every tile flies from somewhere else on the board.
    trace({{1, 0}, {1, 1}, {2, 1}, {1, 2}});
    advance(1500);
    ASSERT_EQ(landings.size(), 4u);
    for (const Landing& l : landings) {
        SCOPED_TRACE(l.tile);
        EXPECT_EQ(l.tile, l.box);
        // Centre on centre, within a device pixel, and about as wide as the box.
        EXPECT_NEAR(l.tileAt.x, l.boxAt.x, 1.0);
        EXPECT_NEAR(l.tileAt.y, l.boxAt.y, 2.0);
        // The 1.5 is the scale of the fixture's root, which turns design units into stage pixels.
        EXPECT_NEAR(l.tileWidth, LetterItemBottom::kWidth * 1.5, 3.0);
    }
}

TEST_F(LetterDropTest, TilesLandOnBoxesGrownOnATallScreen) {
    // The load helper has no parameter for the slot scale, so its steps are repeated here: load,
    // listen, wait out the entrance.
    field_->load({.solution = kEatTeas, .size = 7, .largestSlotScale = 1.5}, account_);
    field_->startListening();
    advance(1500);
    ASSERT_DOUBLE_EQ(field_->slots().scaleX, 1.5) << "the stack has room for grown slots";
    struct Landing {
        px::Rect tile, box;
    };
    std::vector<Landing> landings;
    field_->drop().onTileArrived().connect([&](LetterItem& t, LetterItemBottom& b) {
        landings.push_back({t.getBounds(nullptr), b.getBounds(nullptr)});
    });
    trace({{1, 0}, {1, 1}, {2, 1}, {1, 2}});
    advance(1500);
    ASSERT_EQ(landings.size(), 4u);
    for (const Landing& l : landings) {
        // Centre on centre within a device pixel, and as wide as the grown box.
        EXPECT_NEAR(l.tile.x + l.tile.w / 2, l.box.x + l.box.w / 2, 1.0);
        EXPECT_NEAR(l.tile.y + l.tile.h / 2, l.box.y + l.box.h / 2, 2.0);
        // One 1.5 is the root's scale and the other the grown slot's, so the tile must end at 2.25
        // times the plain box width.
        EXPECT_NEAR(l.tile.w, LetterItemBottom::kWidth * 1.5 * 1.5, 3.0);
    }
}

TEST_F(LetterDropTest, InputWaitsUntilTheLastTileHasLanded) {
    load(kEatTeas, 7);
    const px::Point untouched = at({0, 0});
    int finished = 0;
    field_->drop().onFinished().connect([&] { ++finished; });
    trace({{1, 0}, {1, 1}, {2, 1}, {1, 2}});
    // Clears whatever the trace itself played, so the list checked below holds only sounds made
    // from here on.
    host_->sounds.clear();
    EXPECT_TRUE(host_->gate);
    EXPECT_TRUE(field_->drop().running());
    advance(150);
    EXPECT_TRUE(host_->sounds.empty());
    advance(100);
    EXPECT_EQ(host_->sounds, std::vector<std::string>{"word found"}) << "200 ms after the start";
    // The last of four tiles takes off after 0.3 s and flies 0.5 s.
    advance(500);
    EXPECT_TRUE(host_->gate);
    EXPECT_EQ(field_->board().tiles().size(), 4u) << "three tiles landed, one still flies";
    advance(100);
    EXPECT_FALSE(host_->gate);
    EXPECT_FALSE(field_->drop().running());
    EXPECT_EQ(field_->board().tiles().size(), 3u);
    advance(20);
    EXPECT_EQ(finished, 1);

    // Slots follow the order of the words in the solution string, so index 1 is TEAS and index 0
    // the untraced EAT.
    const WordItemBottom& slot = *field_->slots().slots()[1];
    for (LetterItemBottom* box : slot.lettersArray()) {
        EXPECT_TRUE(box->found());
        EXPECT_DOUBLE_EQ(box->txt().alpha, 1);
    }
    advance(300);
    for (LetterItemBottom* box : slot.lettersArray())
        EXPECT_DOUBLE_EQ(box->scaleX, 1) << "popped back";
    // No other tile moved.
    EXPECT_DOUBLE_EQ(at({0, 0}).x, untouched.x);
    EXPECT_DOUBLE_EQ(at({0, 0}).y, untouched.y);
    for (LetterItemBottom* box : field_->slots().slots()[0]->lettersArray()) {
        EXPECT_FALSE(box->found());
        EXPECT_DOUBLE_EQ(box->txt().alpha, 0);
    }
}

TEST_F(LetterDropTest, TheGateStaysShutUntilTheCompletionCheckHasRun) {
    load(kEatTeas, 7);
    int checks = 0;
    // Starts as true so that the expectation below holds only if the handler ran and saw the gate
    // open.
    bool gateAtCheck = true;
    field_->drop().onFinished().connect([&] {
        ++checks;
        gateAtCheck = host_->gate;
    });
    trace({{1, 0}, {1, 1}, {2, 1}, {1, 2}});
    // Steps one frame at a time to stop at the very frame in which the drop ends. The limit of 100
    // frames turns a drop that never ends into a failed assertion instead of a hang.
    for (int frame = 0; field_->drop().running() && frame < 100; ++frame) {
        EXPECT_TRUE(host_->gate);
        advance(px::kFrameMs);
    }
    ASSERT_FALSE(field_->drop().running());
    EXPECT_EQ(checks, 0) << "the check comes a tick after the landing";
    EXPECT_TRUE(host_->gate) << "and until then no press gets in";
    advance(px::kFrameMs);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(gateAtCheck) << "the check finds the gate open, to shut it if it completes";
    EXPECT_FALSE(host_->gate);
}

TEST_F(LetterDropTest, AllWordsFoundComesOnlyAfterTheLastWordLands) {
    load(kEatTeas, 7);
    int all = 0;
    field_->onAllWordsFound().connect([&] { ++all; });
    traceAndLand({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(all, 0);
    EXPECT_FALSE(field_->allFound());
    trace({{1, 0}, {1, 1}, {2, 1}, {1, 2}});
    EXPECT_TRUE(field_->allFound()) << "counted at the check";
    // Four tiles need 0.3 + 0.5 = 0.8 s, so at 700 ms the last one is still in the air.
    advance(700);
    EXPECT_EQ(all, 0) << "but announced only after the landing";
    advance(800);
    EXPECT_EQ(all, 1);
    EXPECT_TRUE(field_->board().tiles().empty());
}

TEST_F(LetterDropTest, ALoadDuringADropForgetsIt) {
    load(kEatTeas, 7);
    int finished = 0;
    field_->drop().onFinished().connect([&] { ++finished; });
    trace({{0, 0}, {0, 1}, {0, 2}});
    // Shorter than the 0.5 s a single tile flies, so the load below comes in the middle of the
    // drop.
    advance(300);
    host_->gate = false;  // the screen opens input itself after its own entrance
    // The helper waits another 1500 ms, long enough for the old drop to have ended had it lived
    // on, so a count of zero shows that it was forgotten.
    load(kEatTeas, 7);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(field_->drop().running());
    EXPECT_EQ(field_->board().tiles().size(), 7u) << "every tile is back";
    EXPECT_FALSE(host_->gate);
    EXPECT_FALSE(field_->slots().slots()[0]->found);
    EXPECT_TRUE(field_->wordsFound().empty());
}

}  // namespace
}  // namespace pondrix
