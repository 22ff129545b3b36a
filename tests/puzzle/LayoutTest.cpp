// Where things go: the board's scale and place, the answer lines, and the stack between the
// top bar and the buttons.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>

#include "engine/MovieClip.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "puzzle/AnswerSlots.h"
#include "puzzle/Board.h"
#include "puzzle/BoardModel.h"
#include "puzzle/LetterItem.h"
#include "puzzle/LetterItemBottom.h"
#include "puzzle/StackLayout.h"
#include "puzzle/TitleBlock.h"
#include "puzzle/WordCaption.h"
#include "puzzle/WordItemBottom.h"
#include "tests/puzzle/PlayfieldFixture.h"

namespace pondrix {
namespace {

using LayoutTest = testing::PlayfieldTest;

// The board takes one scale for both axes, the smaller of the one that makes it 380 high and the
// one that makes it as wide as the line, so one of the two limits is met exactly and the other is
// not passed.
TEST_F(LayoutTest, TheBoardIs380HighAtMostTheLineWideAndCentred) {
    struct Case {
        const char* solution;
        int size;
        double lineWidth;
        bool widthBound;  // the width cap decides the scale
    };
    // CAT over O is three columns by two rows, so its width decides. EAT and TEAS reach the full
    // height at 470 but are held by the width at 300. AB and CD fill only opposite corners, yet
    // they stretch the board over seven rows and nine columns.
    const std::vector<Case> cases = {
        {"CAT:0x0;0x1;0x2|O:1x1", 4, 470, true},
        {"EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", 7, 470, false},
        {"EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", 7, 300, true},
        {"AB:0x0;0x1|CD:6x8;6x7", 99, 470, false},
        {"AB:0x0;0x1|CD:6x8;6x7", 99, 460, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " in " + std::to_string(c.lineWidth));
        field_->load({.solution = c.solution, .size = c.size, .lineWidth = c.lineWidth}, account_);
        Board& b = field_->board();
        EXPECT_DOUBLE_EQ(b.scaleX, b.scaleY);
        if (c.widthBound) {
            EXPECT_NEAR(b.width(), c.lineWidth, 1e-6);
            EXPECT_LT(b.height(), Board::kHeight);
        } else {
            EXPECT_NEAR(b.height(), Board::kHeight, 1e-6);
            EXPECT_LE(b.width(), c.lineWidth);
        }
        EXPECT_EQ(b.x, std::floor((480 - b.width()) / 2));
    }
}

TEST_F(LayoutTest, TilesStandInTheHoneycombByName) {
    load("EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", 7);
    Board& b = field_->board();
    ASSERT_EQ(b.tiles().size(), 7u);
    EXPECT_EQ(b.childAt(0)->name, "BG");
    auto* even = b.findPath("letter_1x0");
    auto* odd = b.findPath("letter_1x1");
    auto* below = b.findPath("letter_2x1");
    ASSERT_TRUE(even && odd && below);
    const double w = LetterItem::kWidth, h = LetterItem::kHeight;
    EXPECT_DOUBLE_EQ(odd->x - even->x, 0.75 * w + 20);
    EXPECT_DOUBLE_EQ(even->y - odd->y, h / 2) << "odd columns stand half a tile higher";
    EXPECT_DOUBLE_EQ(below->y - odd->y, h + 14);
    // Creation order: row by row, left to right.
    std::vector<std::string> names;
    for (LetterItem* t : b.tiles()) names.push_back(t->name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"letter_0x0", "letter_0x1", "letter_0x2", "letter_1x0",
                                        "letter_1x1", "letter_1x2", "letter_2x1"}));
}

TEST_F(LayoutTest, TilesGrowInOneAfterTheOther) {
    // field_->load is called directly and no time is advanced after it, so the first check sees
    // the starting scale of 0.01. After 250 the first tile is ahead of the last, and after 750 in
    // all every tile is at full size.
    field_->load({.solution = "EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", .size = 7}, account_);
    const auto& tiles = field_->board().tiles();
    EXPECT_DOUBLE_EQ(tiles[0]->scaleX, 0.01);
    advance(250);
    EXPECT_GT(tiles[0]->scaleX, tiles[6]->scaleX);
    advance(500);
    for (LetterItem* t : tiles) EXPECT_DOUBLE_EQ(t->scaleX, 1);
}

TEST_F(LayoutTest, TheTestBuildShowsEveryWordOnTheBoard) {
    host_->testBuild = true;
    load("EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", 7);
    struct Mark {
        TilePosition at;
        int frame;
        std::string number;
    };
    // The frame is the word's index plus 2, and the number is the letter's place in its word
    // counted from 1. The S of TEAS is in column 2 but is the fourth letter, so it shows 4 on
    // frame 3.
    for (Mark m :
         {Mark{{0, 0}, 2, "1"}, Mark{{0, 2}, 2, "3"}, Mark{{1, 0}, 3, "1"}, Mark{{1, 2}, 3, "4"}}) {
        LetterItem* t = field_->board().tileAt(m.at);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->bg().currentFrame(), m.frame);
        EXPECT_TRUE(t->hintPart().visible);
        EXPECT_EQ(t->hintPart().findPath("txt")->plainText(), m.number);
    }
    for (WordItemBottom* s : field_->slots().slots())
        for (LetterItemBottom* l : s->lettersArray()) EXPECT_DOUBLE_EQ(l->txt().alpha, 0.4);

    host_->testBuild = false;
    load("EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", 7);
    LetterItem* t = field_->board().tileAt({1, 2});
    EXPECT_EQ(t->bg().currentFrame(), 1);
    EXPECT_FALSE(t->hintPart().visible);
}

TEST_F(LayoutTest, SlotsFlowIntoCentredLinesThatAreNeverRefilled) {
    struct Case {
        const char* what;
        std::vector<int> lengths;
        std::vector<int> lines;  // the line of each slot
    };
    // A slot of n boxes is 25n - 1 units wide; slots and lines are 10 units apart.
    const std::vector<Case> cases = {
        {"five fit on a line, then the next begins", {3, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 1}},
        {"a later short word does not go back to an earlier line", {9, 10, 2}, {0, 1, 1}},
        {"a first slot wider than the line still opens it", {20, 2}, {0, 1}},
        {"a wide slot after the first takes a line of its own", {2, 20, 2}, {0, 1, 2}},
        {"a single slot", {5}, {0}},
    };
    AnswerSlots slots(*host_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> words;
        for (int n : c.lengths) words.push_back(std::string(static_cast<std::size_t>(n), 'A'));
        slots.build(words);
        slots.flow(470);
        ASSERT_EQ(slots.slots().size(), c.lengths.size());
        std::map<int, std::pair<double, double>> extent;  // line -> drawn left, right
        std::map<double, int> lineOfY;
        for (std::size_t i = 0; i < c.lengths.size(); ++i) {
            const WordItemBottom& s = *slots.slots()[i];
            EXPECT_EQ(s.word, words[i]) << "slots keep the solution order";
            // Each new y gets the next line number. Since C++17 the right side of an assignment is
            // evaluated first, so size() is read before the key is added and the first line is 0.
            // Exact keys mean that slots of one line must share the very same y.
            if (!lineOfY.count(s.y)) lineOfY[s.y] = static_cast<int>(lineOfY.size());
            const int line = lineOfY[s.y];
            EXPECT_EQ(line, c.lines[i]) << "slot " << i;
            const double left = s.lettersArray().front()->getBounds(&slots).x;
            const double right = s.lettersArray().back()->getBounds(&slots).right();
            auto [it, fresh] = extent.try_emplace(line, left, right);
            if (!fresh)
                it->second = {std::min(it->second.first, left), std::max(it->second.second, right)};
            if (i > 0 && c.lines[i] == c.lines[i - 1]) {
                const WordItemBottom& p = *slots.slots()[i - 1];
                EXPECT_DOUBLE_EQ(s.x - (p.x + p.width()), 10) << "10 units between slots";
            }
        }
        for (auto [line, lr] : extent) {
            SCOPED_TRACE(line);
            const double leftRoom = lr.first, rightRoom = 470 - lr.second;
            // A line half a unit off centre gains that half on one side and loses it on the other,
            // which already makes a difference of 1.
            EXPECT_LE(std::abs(leftRoom - rightRoom), 1.0) << "the line is centred";
        }
        // Lines follow each other 5 units apart.
        if (lineOfY.size() > 1) {
            // The map is sorted by y, so its first two keys are the two topmost lines.
            auto first = lineOfY.begin(), second = std::next(first);
            EXPECT_DOUBLE_EQ(second->first - first->first, slots.slots()[0]->height() + 5);
        }
    }
}

TEST(StackLayout, SharesTheFreeSpaceAboveAndBelow) {
    struct Case {
        const char* what;
        StackInput in;
        StackPlaces out;
    };
    // The inputs are the top, the bottom and the heights of caption, board and band. With 10 kept
    // between board and band, free is half of what remains: (977 - 70 - 56 - 380 - 96 - 10) / 2 =
    // 182.5. The gap is a third of free but at most 20, so the caption stands at 70 + 182.5 - 20 =
    // 232.5, and 162.5 is left above the caption as well as below the band.
    const std::vector<Case> cases = {
        {"roomy: the gaps stop at 20", {70, 977, 56, 380, 96}, {182.5, 20, 232.5, 308.5, 718.5}},
        {"a little room: a third of it in each gap",
         {70, 700, 56, 380, 96},
         {44, 44.0 / 3, 70 + 44 - 44.0 / 3, 70 + 44 + 56, 70 + 44 + 56 + 380 + 10 + 44.0 / 3}},
        {"no room: the parts follow each other", {70, 600, 56, 380, 96}, {0, 0, 70, 126, 516}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the last case the remainder is -12, so free stops at 0 instead of going negative, and
        // the band ends at 516 + 96 = 612, past the bottom of 600.
        StackPlaces p = StackLayout::compute(c.in);
        EXPECT_DOUBLE_EQ(p.free, c.out.free);
        EXPECT_DOUBLE_EQ(p.gap, c.out.gap);
        EXPECT_DOUBLE_EQ(p.captionY, c.out.captionY);
        EXPECT_DOUBLE_EQ(p.boardY, c.out.boardY);
        EXPECT_DOUBLE_EQ(p.bandY, c.out.bandY);
    }
}

TEST_F(LayoutTest, ThePlayfieldStacksCaptionBoardAndSlotsOnTheBand) {
    load("EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", 7);
    WordCaption& caption = field_->caption();
    Board& board = field_->board();
    px::DisplayObject& band = field_->answerBand();
    EXPECT_EQ(caption.x, std::floor((480 - caption.width()) / 2));
    EXPECT_LT(caption.y + caption.height(), board.y);
    EXPECT_LT(board.y + board.height(), band.y);
    EXPECT_DOUBLE_EQ(band.width(), 480);
    // The slots sit in the middle of the band.
    px::Rect area = field_->slots().getBounds(field_.get());
    EXPECT_NEAR(area.y + area.h / 2, band.y + band.height() / 2, 1.0);
    EXPECT_EQ(field_->slots().x, 5);
    // As much room above the caption as below the band.
    EXPECT_NEAR(caption.y - 70, 977 - (band.y + band.height()), 1e-9);
}

TEST_F(LayoutTest, SlotsGrowWhereTheStackHasRoomAndKeepTheirLines) {
    struct Case {
        const char* what;
        const char* solution;
        double bottom;  // the buttons' home y
        double scale;
    };
    // Five slots of three boxes take 410 units, so 1.1 makes them 451 wide, while 1.2 would make
    // 492 and push the last one off the 470 line.
    const char* fiveOnALine =
        "ABC:0x0;0x1;0x2|DEF:1x0;1x1;1x2|GHI:2x0;2x1;2x2|JKL:3x0;3x1;3x2|"
        "MNO:4x0;4x1;4x2";
    const std::vector<Case> cases = {
        {"a tall screen: half as large again", "EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", 977, 1.5},
        {"a short screen: no room to spare", "EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2", 700, 1},
        {"a full line stays one line", fiveOnALine, 977, 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bounds are set before the load so that the stack is laid out against them. Time then
        // runs on by 1500, well past the 750 by which the tiles are full size, before anything is
        // measured.
        field_->setStackBounds(70, c.bottom);
        field_->load({.solution = c.solution, .size = 99, .largestSlotScale = 1.5}, account_);
        advance(1500);
        AnswerSlots& slots = field_->slots();
        EXPECT_DOUBLE_EQ(slots.scaleX, c.scale);
        EXPECT_DOUBLE_EQ(slots.scaleY, c.scale);
        // Every slot on one line, centred in the 470 units, and all of them on the band.
        px::Rect band = field_->answerBand().getBounds(field_.get());
        double left = 1e9, right = -1e9;
        for (WordItemBottom* s : slots.slots()) {
            EXPECT_DOUBLE_EQ(s->y, slots.slots().front()->y);
            for (LetterItemBottom* l : s->lettersArray()) {
                px::Rect r = l->getBounds(field_.get());
                left = std::min(left, r.x);
                right = std::max(right, r.right());
                EXPECT_GE(r.y, band.y);
                EXPECT_LE(r.bottom(), band.bottom());
            }
        }
        EXPECT_NEAR(left - slots.x, slots.x + 470 - right, 2 * c.scale) << "the line is centred";
        // The stack still shares its free space equally, with whole gaps.
        const double above = field_->caption().y - 70, below = c.bottom - band.bottom();
        EXPECT_NEAR(above, below, 1e-9);
        // Grown slots must still leave at least 60 below the band and, by the check above, the
        // same over the caption; at scale 1 the stack may be tighter.
        if (c.scale > 1) {
            EXPECT_GE(below, 60);
        }
    }
}

TEST_F(LayoutTest, TheTitleBlockShowsThemeIconAndQuestCentred) {
    struct Case {
        const char* theme;
        int frame;
        std::optional<std::string> counter;
    };
    TitleBlock block(*host_);
    // questCounter takes the quest index from 0, so 2 of 10 reads 3/10. One block serves all three
    // cases, so the second has to hide the counter left by the first, and the third the icon.
    for (const Case& c :
         {Case{"Animals", 1, TitleBlock::questCounter(2, 10)},
          Case{"Post Office", 74, std::nullopt}, Case{"Nowhere", 0, std::nullopt}}) {
        SCOPED_TRACE(c.theme);
        block.set(c.theme, c.frame, c.counter, 480);
        EXPECT_EQ(block.findPath("title/txt")->plainText(), std::string(c.theme) + " ");
        EXPECT_EQ(block.findPath("quest")->visible, c.counter.has_value());
        if (c.counter) {
            EXPECT_EQ(block.findPath("quest/txt")->plainText(), "Quest 3/10");
        }
        EXPECT_EQ(block.icon().visible, c.frame > 0);
        if (c.frame > 0) {
            EXPECT_EQ(block.icon().currentFrame(), c.frame);
        }
        EXPECT_EQ(block.x, std::floor((480 - block.width()) / 2));
    }
}

// Quest after quest the block shows a new theme: only the theme shown keeps its icon, so the
// pictures held stay as many as for one theme, and a theme shown again looks as it did.
TEST_F(LayoutTest, TheTitleBlockKeepsOnlyTheShownThemesIcon) {
    TitleBlock block(*host_);
    root_->addChild(block);
    // Draws first, so that the pixels belong to the state just set, and works out the block's
    // bounds anew on each call since its place can change.
    auto shownPixels = [&] {
        runtime_->draw();
        const px::Rect r = block.getBounds(nullptr);
        return runtime_->renderer().readPixels(static_cast<int>(r.x), static_cast<int>(r.y),
                                               static_cast<int>(r.w), static_cast<int>(r.h));
    };
    block.set("Animals", 5, TitleBlock::questCounter(0, 10), 480);
    const std::vector<std::uint32_t> firstLook = shownPixels();
    const std::size_t pictures = px::Texture::liveCount();
    const std::size_t objects = px::DisplayObject::liveCount();
    const int frames[] = {12, 30, 74, 1, 12};
    for (std::size_t quest = 0; quest < std::size(frames); ++quest) {
        SCOPED_TRACE(::testing::Message() << "theme " << frames[quest]);
        block.set("Animals", frames[quest], TitleBlock::questCounter(0, 10), 480);
        // The pixels are dropped; the call is here for its draw, so that the counts below include
        // what showing the theme creates.
        shownPixels();
        EXPECT_EQ(px::Texture::liveCount(), pictures);
        // Only the empty layer of each theme seen stays.
        EXPECT_LE(px::DisplayObject::liveCount(), objects + quest + 1);
        for (const px::DisplayObject* layer : block.icon().children())
            EXPECT_EQ(layer->numChildren() > 0, layer->visible) << layer->name;
    }
    block.set("Animals", 5, TitleBlock::questCounter(0, 10), 480);
    EXPECT_EQ(shownPixels(), firstLook);
    // The block is local and root_ belongs to the fixture, so the block leaves the tree before it
    // is destroyed.
    block.removeFromParent();
}

}  // namespace
}  // namespace pondrix
