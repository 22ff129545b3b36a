// How the level-completed panel reads: the IQ digits on their plate, every trivia sentence in
// even lines, and nothing of the puzzle beneath showing through the text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/TextField.h"
#include "puzzle/GameScreen.h"
#include "puzzle/LevelCompletedPanel.h"
#include "puzzle/TriviaList.h"
#include "shell/GameContext.h"
#include "shell/ScreenId.h"
#include "shell/TextPart.h"
#include "tests/engine/StagePixels.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

// The fixture starts a game, picks entry {0, 0} and opens the puzzle behind the panel. Its tests
// hand content straight to the panel instead of solving the quest, so the letter slots are still
// on the stage beneath, which the show-through test depends on.
class CompletedPanelLooks : public ::testing::Test {
protected:
    // The choice is set before the game screen opens, so that opening it finds a quest selected.
    // The 1500 ms afterwards cover the entrance, which GameScreenTest measures at about 1000 ms.
    void SetUp() override {
        game_.startUp();
        game_.advance(1800);
        game_.context().choice() = {0, 0};
        game_.screens().open(ScreenId::Game);
        game_.advance(1500);
    }
    LevelCompletedPanel& panel() {
        return game_.screen<GameScreen>(ScreenId::Game).panel_levelCompleted();
    }
    // The counter starts 4 below its target, so the smallest value used here, 4, runs up from 0.
    // The callback is empty, so nothing follows the panel when it finishes. Measurements must wait
    // for the final advance, as earlier frames show moving texts and a running counter.
    void present(const std::string& sentence, long iqTo) {
        panel().present({.congratulation = "Splendid!",
                         .sentence = sentence,
                         .animation = 1,
                         .iqFrom = iqTo - 4,
                         .iqTo = iqTo},
                        [] {});
        game_.advance(4000);  // the counter has run and the texts have come down
    }
    testing::GameHarness game_;
};

TEST_F(CompletedPanelLooks, TheIqDigitsStandOnTheirPlate) {
    // One, four and five digits cover a very narrow, a middling and a wide number on the same
    // plate.
    for (long iq : {4L, 1434L, 99999L}) {
        SCOPED_TRACE(iq);
        present("a gross is a dozen dozens, or 144?", iq);
        px::DisplayObject* plate = panel().brain().getChildByName("plate");
        ASSERT_NE(plate, nullptr);
        const px::Rect on = plate->getBounds(nullptr);
        // The drawn digits, not the field's width.
        const px::Rect digits = panel().intelligence().getBounds(nullptr);
        const auto& field = TextPart::field(panel().intelligence());
        const auto lines = field.lines();
        ASSERT_EQ(lines.size(), 1u);
        const double s = game_.context().scale();
        // The field is wider than its digits, so the ink is placed by assuming centred text. The
        // line width is in the field's own units and is scaled first: with bounds at x 100 and 200
        // wide, a line of 80 at scale 1.5 is 120 wide and runs from 140 to 260.
        const double inkLeft = digits.x + (digits.w - lines[0].width * s) / 2;
        EXPECT_GE(inkLeft, on.x);
        EXPECT_LE(inkLeft + lines[0].width * s, on.right());
        EXPECT_GE(digits.y, on.y - 1);
        EXPECT_LE(digits.bottom(), on.bottom() + 1);
    }
}

TEST_F(CompletedPanelLooks, EveryTriviaSentenceBreaksIntoEvenLines) {
    std::vector<TriviaProblem> problems;
    const TriviaList list = TriviaList::fromFile(PONDRIX_SOURCE_DIR "/assets/trivia.txt", problems);
    ASSERT_FALSE(list.empty());
    // The panel's own field is reused, so lines wrap at the real width. Setting its text directly
    // avoids presenting the panel and waiting four seconds for each sentence.
    px::TextField& field = TextPart::field(panel().proverb());
    int wrapped = 0;
    for (const std::string& sentence : list.sentences()) {
        field.setHtmlText(LevelCompletedPanel::triviaHtml(sentence));
        const auto lines = field.lines();
        ASSERT_FALSE(lines.empty());
        double longest = 0;
        for (const auto& line : lines) longest = std::max(longest, line.width);
        EXPECT_LE(longest, field.fieldWidth) << sentence;
        // A sentence on one line has nothing to be uneven with; just the width check above applies
        // to it.
        if (lines.size() < 2) continue;
        ++wrapped;
        // No lone short word on the last line, no line much shorter than the others.
        EXPECT_TRUE(lines.back().text.find(' ') != std::string::npos ||
                    lines.back().width >= 0.5 * longest)
            << sentence;
        // With a longest line of 400, each line must reach 160, and a last line that is a single
        // word must reach 200.
        for (const auto& line : lines) EXPECT_GE(line.width, 0.4 * longest) << sentence;
    }
    // Without this floor the evenness checks could pass simply because few sentences wrapped.
    EXPECT_GT(wrapped, 600);
}

TEST_F(CompletedPanelLooks, DigitsOfTheTriviaAreEvenlySpaced) {
    // Each "144" is drawn alike: the same digit widths and the same gaps between them, to the
    // pixel, at a density below 2 (the harness's 720 x 1280 is 1.5).
    present("144 144 144 144 144 144 144?", 5);
    const px::Rect text = panel().proverb().getBounds(nullptr);
    const int x = static_cast<int>(text.x), y = static_cast<int>(text.y),
              w = static_cast<int>(text.w), h = static_cast<int>(text.h);
    const auto pixels = px::test::stagePixels(game_.runtime(), x, y, w, h);
    // The corner pixel stands for the background, so the top left of the text bounds must hold no
    // ink.
    const std::uint32_t background = pixels[0];
    // Pixels are stored row by row. The threshold of 60 drops faint edge pixels, which would
    // otherwise widen the runs and close the gaps between digits.
    auto ink = [&](int c, int r) {
        return px::test::colourGap(pixels[std::size_t(r * w + c)], background) > 60;
    };
    // The last line of text: the rows with ink at the bottom of the field.
    int bottom = h - 1;
    auto rowHasInk = [&](int r) {
        for (int c = 0; c < w; ++c)
            if (ink(c, r)) return true;
        return false;
    };
    while (bottom > 0 && !rowHasInk(bottom)) --bottom;
    // The panel puts "Did you know " before the sentence, so upper lines can hold letters.
    // Climbing from the bottom until a row without ink isolates the last line, which should hold
    // digits and the question mark.
    int top = bottom;
    while (top > 0 && rowHasInk(top - 1)) --top;
    // Runs of columns with ink: one per glyph.
    struct Run {
        int start, width;
    };
    std::vector<Run> runs;
    bool inside = false;
    // A column counts as inked if any row of the line has ink there. Ink in columns 5, 6 and 7
    // becomes the run {5, 3}. Two glyphs that touched would merge into one run and upset the
    // grouping by three.
    for (int c = 0; c < w; ++c) {
        bool any = false;
        for (int r = top; r <= bottom && !any; ++r) any = ink(c, r);
        if (any && !inside) runs.push_back({c, 0});
        if (any) ++runs.back().width;
        inside = any;
    }
    // Together with the division by three below, this means at least three whole "144" groups: ten
    // runs less the question mark are nine digits.
    ASSERT_GE(runs.size(), 9u);
    runs.pop_back();  // the question mark
    ASSERT_EQ(runs.size() % 3, 0u);
    // A gap runs from the end of one glyph to the start of the next: a 1 starting at 10 and 5
    // wide, with a 4 starting at 18, gives 3.
    const int oneToFour = runs[1].start - (runs[0].start + runs[0].width);
    const int fourToFour = runs[2].start - (runs[1].start + runs[1].width);
    for (std::size_t k = 0; k < runs.size(); k += 3) {
        SCOPED_TRACE(k / 3);
        EXPECT_EQ(runs[k].width, runs[0].width);
        EXPECT_EQ(runs[k + 1].width, runs[1].width);
        EXPECT_EQ(runs[k + 2].width, runs[1].width) << "both fours alike";
        EXPECT_EQ(runs[k + 1].start - (runs[k].start + runs[k].width), oneToFour);
        EXPECT_EQ(runs[k + 2].start - (runs[k + 1].start + runs[k + 1].width), fourToFour);
    }
    EXPECT_LE(std::abs(oneToFour - fourToFour), 1);
}

TEST_F(CompletedPanelLooks, NothingOfThePuzzleShowsThroughTheTrivia) {
    present("the first birthday cakes were made in ancient Rome for a fine feast?", 200);
    const px::Rect text = panel().proverb().getBounds(nullptr);
    const int x = static_cast<int>(text.x), y = static_cast<int>(text.y),
              w = static_cast<int>(text.w), h = static_cast<int>(text.h) + 200;
    px::DisplayObject* slots = game_.find("gameScreen/playfield/mc_letters_bottom");
    ASSERT_NE(slots, nullptr);
    // The same area is captured twice with no time advanced between, so the visibility of the
    // slots is the one thing that changes. The area reaches 200 pixels below the text to take in
    // what lies just under it.
    const auto with = px::test::stagePixels(game_.runtime(), x, y, w, h);
    slots->visible = false;
    const auto without = px::test::stagePixels(game_.runtime(), x, y, w, h);
    slots->visible = true;
    int differing = 0;
    for (std::size_t k = 0; k < with.size(); ++k)
        if (px::test::colourGap(with[k], without[k]) > 2) ++differing;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace pondrix
