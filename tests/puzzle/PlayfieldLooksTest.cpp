// What the player sees of the playfield while tracing: the caption of a long path and the
// tutorial hand of the first quest.

#include <gtest/gtest.h>

#include "engine/TextField.h"
#include "puzzle/WordCaption.h"
#include "tests/puzzle/PlayfieldFixture.h"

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

}  // namespace
}  // namespace pondrix
