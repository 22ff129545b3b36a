// What the player sees of the playfield while tracing: the caption of a long path and the
// tutorial hand of the first quest.

#include <gtest/gtest.h>

#include "engine/Stage.h"
#include "engine/TextField.h"
#include "puzzle/Board.h"
#include "puzzle/GameScreen.h"
#include "puzzle/LetterItem.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WordCaption.h"
#include "shell/GameContext.h"
#include "shell/ScreenId.h"
#include "tests/puzzle/PlayfieldFixture.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

constexpr const char* kEatTeas = "EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2";

class PlayfieldLooksTest : public testing::PlayfieldTest {};

TEST_F(PlayfieldLooksTest, ALongPathKeepsItsNewestLettersInView) {
    load(kEatTeas, 7);
    WordCaption& caption = field_->caption();
    auto* field = dynamic_cast<px::TextField*>(caption.getChildByName("txt"));
    ASSERT_NE(field, nullptr);
    const double fullSize = field->format.size;
    // Widths of what the caption shows, measured in the caption's own look.
    auto shownWidth = [&] {
        px::TextField probe(runtime_->fonts());
        probe.format = field->format;
        probe.setText(field->text());
        return probe.contentBounds().w;
    };
    const std::string letters = "WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWXYZ";
    double lastSize = fullSize;
    for (std::size_t n = 1; n <= letters.size(); ++n) {
        SCOPED_TRACE(n);
        caption.append(letters[n - 1]);
        EXPECT_EQ(caption.text(), letters.substr(0, n)) << "the path itself is never cut";
        const std::string shown = field->text();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), letters[n - 1]) << "the newest letter is shown";
        EXPECT_LE(shownWidth(), WordCaption::kWidth) << "and fits the caption";
        EXPECT_LE(field->format.size, lastSize) << "a longer path never grows the text";
        lastSize = field->format.size;
        if (caption.localBounds().w > WordCaption::kWidth + 1) ADD_FAILURE() << "picture too wide";
    }
    EXPECT_LT(field->format.size, fullSize) << "the text shrank before it scrolled";
    EXPECT_EQ(field->text().substr(field->text().size() - 3), "XYZ");
    EXPECT_NE(field->text().find("\u2026"), std::string::npos) << "cut text says so";

    // Taking letters back, and a short word after, return to the full size.
    for (int k = 0; k < 3; ++k) caption.removeLast();
    EXPECT_EQ(field->text().back(), 'W');
    caption.clear();
    caption.append('E');
    EXPECT_EQ(field->text(), "E");
    EXPECT_EQ(field->format.size, fullSize);
}

bool overlaps(const px::Rect& a, const px::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The first quest as a new player meets it, at every phone size: the fingertip runs over the
// first word's tiles in the word's order, and the hand never covers a letter.
TEST(TutorialHandLooks, ItTracesTheFirstWordBesideTheLetters) {
    for (auto [w, h] : {std::pair{480, 800}, {720, 1280}, {720, 1600}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        testing::HarnessOptions o;
        o.width = w;
        o.height = h;
        testing::GameHarness game(o);
        game.startUp();
        game.advance(1800);
        game.context().choice() = {0, 0};
        game.screens().open(ScreenId::Game);
        game.advance(1500);
        QuestPlayfield& field = *game.screen<GameScreen>(ScreenId::Game).playfield();
        TutorialHand& hand = field.hand();
        ASSERT_TRUE(hand.pointing());
        const std::vector<TilePosition>& word = field.model().wordCells().front();

        std::vector<TilePosition> visited;
        int framesShown = 0;
        bool fromTheStart = false;  // one whole loop, from the hand's coming in
        for (int f = 0; f < 90; ++f) {
            game.advance(1000.0 / 30);
            if (hand.currentFrame() < 10) fromTheStart = true;
            if (fromTheStart && hand.currentFrame() > 48) break;
            if (!fromTheStart || !hand.picture().visible || hand.picture().alpha < 0.05) continue;
            ++framesShown;
            // The hand's drawing, in shares of its picture: the pointing finger, a column
            // above the palm, and the palm with the thumb and the cuff.
            const px::Rect pic = hand.picture().getBounds(nullptr);
            auto share = [&pic](double x0, double y0, double x1, double y1) {
                return px::Rect{pic.x + x0 * pic.w, pic.y + y0 * pic.h, (x1 - x0) * pic.w,
                                (y1 - y0) * pic.h};
            };
            const px::Rect drawn[] = {share(0.30, 0.04, 0.55, 0.34), share(0.10, 0.34, 0.80, 0.97)};
            for (LetterItem* tile : field.board().tiles()) {
                // The letter's ink: its box's width, and about the middle 60% of its line
                // height, where a capital stands.
                px::Rect letter = tile->textPart().getBounds(nullptr);
                letter.y += letter.h * 0.2;
                letter.h *= 0.6;
                for (const px::Rect& part : drawn)
                    EXPECT_FALSE(overlaps(part, letter))
                        << "frame " << hand.currentFrame() << " covers " << tile->letter;
            }
            const px::Point tip = hand.parent()->localToGlobal(hand.fingertip());
            if (LetterItem* tile = LetterItem::fromHitArea(game.runtime().stage().hitTest(tip))) {
                const TilePosition at{tile->i, tile->j};
                if (visited.empty() || !(visited.back() == at)) visited.push_back(at);
            }
        }
        EXPECT_GT(framesShown, 30);
        EXPECT_EQ(visited, word) << "the fingertip runs over the word's own tiles in order";
    }
}

}  // namespace
}  // namespace pondrix
