// The hints button on a playfield: spending, refusing, and the letters it reveals.

#include <gtest/gtest.h>

#include "engine/Stage.h"
#include "puzzle/AnswerSlots.h"
#include "puzzle/HintsButton.h"
#include "puzzle/LetterItemBottom.h"
#include "puzzle/WordItemBottom.h"
#include "tests/puzzle/PlayfieldFixture.h"

namespace pondrix {
namespace {

// Each word names its tiles as row x column, so the S of TEAS is at row 1, column 2. The order of
// the words gives the indexes used below: EAT is 0 and TEAS is 1, with seven tiles in all.
constexpr const char* kEatTeas = "EAT:0x0;0x1;0x2|TEAS:1x0;1x1;2x1;1x2";

class HintsTest : public testing::PlayfieldTest {
protected:
    // root_ and field_ are used at once, so they must exist before SetUp runs. The button joins
    // the tree here so that tapHints can reach it through the stage.
    void SetUp() override { root_->addChild(field_->hintsButton()); }
    void tapHints() { runtime_->stage().tap(field_->hintsButton()); }
    /// The slot letters shown, as word index, letter index and state: r revealed, f found.
    std::string shown() const {
        std::string out;
        const auto& slots = field_->slots().slots();
        for (std::size_t w = 0; w < slots.size(); ++w) {
            for (LetterItemBottom* l : slots[w]->lettersArray()) {
                // Found is tested first, so a letter both revealed and found prints f. The two
                // indexes are joined without a separator, which stays readable only while both are
                // below 10.
                if (l->found())
                    out += std::to_string(w) + std::to_string(l->i) + "f ";
                else if (l->revealed())
                    out += std::to_string(w) + std::to_string(l->i) + "r ";
            }
        }
        return out;
    }
    std::string caption() { return field_->hintsButton().caption(); }
};

TEST_F(HintsTest, AHintSpendsOneAndRevealsTheNextLetterInItsSlot) {
    // The stock is set before the load because the caption read after it already shows the count.
    host_->stock = 3;
    load(kEatTeas, 7);
    EXPECT_EQ(account_.text, "0,0,0|0,0,0,0") << "written at the load, not saved";
    EXPECT_EQ(host_->saves, 0);
    EXPECT_EQ(caption(), "USE HINT (3)");
    EXPECT_DOUBLE_EQ(field_->hintsButton().alpha, 1);

    tapHints();
    EXPECT_EQ(host_->stock, 2);
    EXPECT_EQ(account_.text, "1,0,0|0,0,0,0");
    EXPECT_EQ(host_->saves, 1);
    EXPECT_EQ(account_.used, std::vector<std::string>{"EAT:E"});
    EXPECT_EQ(shown(), "00r ");
    EXPECT_EQ(caption(), "USE HINT (2)");
    EXPECT_EQ(host_->sounds, std::vector<std::string>{"button"});

    tapHints();
    EXPECT_EQ(shown(), "00r 10r ")
        << "the first letter of the next word, not the second of the first";
    EXPECT_EQ(account_.used.back(), "TEAS:T");

    // A found word leaves the search at once; its revealed letter takes the found look.
    traceAndLand({{0, 0}, {0, 1}, {0, 2}});
    // This third tap spends the last hint. EAT is out and the T of TEAS is revealed, so the target
    // is word 1, letter 1, and the caption changes as the stock reaches 0.
    tapHints();
    EXPECT_EQ(shown(), "00f 01f 02f 10r 11r ");
    EXPECT_EQ(host_->stock, 0);
    EXPECT_EQ(caption(), "GET MORE HINTS");
}

TEST_F(HintsTest, WithoutHintsTheButtonOffersMoreAndSpendsNothing) {
    // Unreadable stored stocks ("", "lots") read as 0: see the progress document's tests.
    for (const std::int64_t stock : {0, -2}) {
        SCOPED_TRACE(stock);
        host_->stock = stock;
        // A fresh account sets missing back to 0, so the count of 1 below belongs to this pass
        // alone.
        account_ = {};
        load(kEatTeas, 7);
        EXPECT_EQ(caption(), "GET MORE HINTS");
        tapHints();
        EXPECT_EQ(account_.missing, 1);
        EXPECT_EQ(host_->stock, stock);
        EXPECT_EQ(host_->saves, 0);
        EXPECT_EQ(shown(), "");
    }
}

TEST_F(HintsTest, ARefusedPressOnlyPlaysTheButtonSound) {
    struct Case {
        const char* what;
        std::string record;
        bool gateShut;
        double alpha;
    };
    const std::vector<Case> cases = {
        {"while a drop or an entrance runs", "-1", true, 1},
        {"with every letter revealed", "1,1,1|1,1,1,1", false, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host_->saves = 0;
        host_->stock = 5;
        account_ = {};
        account_.text = c.record;
        load(kEatTeas, 7);
        EXPECT_DOUBLE_EQ(field_->hintsButton().alpha, c.alpha);
        EXPECT_DOUBLE_EQ(field_->hintsButtonAlpha(), c.alpha);
        // The gate shuts only after the load and the alpha checks, and opens again right after the
        // tap, so it affects neither the look tested above nor the next case's load.
        host_->gate = c.gateShut;
        tapHints();
        host_->gate = false;
        EXPECT_EQ(host_->sounds, std::vector<std::string>{"button"});
        EXPECT_EQ(host_->stock, 5);
        EXPECT_EQ(host_->saves, 0);
        EXPECT_TRUE(account_.used.empty());
        EXPECT_EQ(account_.missing, 0);
    }
}

TEST_F(HintsTest, RevealedLettersComeBackAtEveryLoad) {
    account_.text = "1,0,0|0,1,0,0";
    load(kEatTeas, 7);
    EXPECT_EQ(shown(), "00r 11r ");
    traceAndLand({{0, 0}, {0, 1}, {0, 2}});
    // A restart: the found word is forgotten, the revealed letters stay.
    load(kEatTeas, 7);
    EXPECT_EQ(shown(), "00r 11r ");
    EXPECT_EQ(account_.text, "1,0,0|0,1,0,0");

    // A record that no longer fits the quest's words is forgotten.
    account_.text = "1,1,1";
    load(kEatTeas, 7);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(account_.text, "0,0,0|0,0,0,0");
}

TEST_F(HintsTest, LettersAShortListDoesNotReachCanStillBeHinted) {
    // As after an update that made TEAS longer: its list names only its first two letters.
    account_.text = "1,1,1|1,1";
    host_->stock = 5;
    load(kEatTeas, 7);
    EXPECT_EQ(shown(), "00r 01r 02r 10r 11r ");
    EXPECT_DOUBLE_EQ(field_->hintsButton().alpha, 1);
    // The two missing entries of TEAS count as unrevealed, so the taps reveal letters 2 and 3 and
    // lengthen the list by one entry each, until the button dims without a new load.
    tapHints();
    EXPECT_EQ(shown(), "00r 01r 02r 10r 11r 12r ");
    EXPECT_EQ(account_.text, "1,1,1|1,1,1");
    EXPECT_EQ(host_->stock, 4);
    tapHints();
    EXPECT_EQ(account_.text, "1,1,1|1,1,1,1");
    EXPECT_DOUBLE_EQ(field_->hintsButton().alpha, 0.5) << "every letter is revealed now";
}

TEST_F(HintsTest, TheCompetitionKeepsARecordOfAnotherShape) {
    // With the count check off, the single list is kept and read as the one for EAT. A word with
    // no list at all offers no target, unlike a word whose list is merely too short.
    account_.checkCount = false;
    account_.text = "1,1,1";
    load(kEatTeas, 7);
    EXPECT_EQ(account_.text, "1,1,1");
    EXPECT_EQ(shown(), "00r 01r 02r ");
    EXPECT_DOUBLE_EQ(field_->hintsButton().alpha, 0.5) << "TEAS has no list: nothing to reveal";
}

}  // namespace
}  // namespace pondrix
