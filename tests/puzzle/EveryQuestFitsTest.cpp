// Every shipped quest, on the phone sizes players have, keeps its caption, board and answer
// slots between the top bar and the row of buttons, read from the display list at rest.
//
// A quest's stack is set by its board's size and by how many lines its slots flow into, so
// the quests are grouped by those two and one quest of each group is opened and measured;
// the line count the grouping predicts is checked against the opened quest too.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/Shape.h"
#include "puzzle/AnswerSlots.h"
#include "puzzle/Board.h"
#include "puzzle/GameScreen.h"
#include "puzzle/HintsButton.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/SolutionString.h"
#include "puzzle/WordCaption.h"
#include "puzzle/WordItemBottom.h"
#include "shell/GameContext.h"
#include "shell/ScreenStack.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

struct PhoneSize {
    int width, height;
};

class EveryQuestFits : public ::testing::TestWithParam<PhoneSize> {};

/// How many lines slots of these widths flow into across 470 units.
int lineCount(const std::vector<double>& widths) {
    int lines = 0;
    double w = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i == 0 || w + widths[i] + 10 >= 470) {
            ++lines;
            w = 0;
        }
        w += widths[i] + 10;
    }
    return lines;
}

/// The distinct y values of the slots: one per line.
int linesShown(AnswerSlots& slots) {
    std::set<double> ys;
    for (const WordItemBottom* s : slots.slots()) ys.insert(s->y);
    return static_cast<int>(ys.size());
}

TEST_P(EveryQuestFits, BetweenTheBarsAndAboveTheButtons) {
    testing::HarnessOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    testing::GameHarness game(options);
    game.startUp();
    GameScreen& screen = game.screen<GameScreen>(ScreenId::Game);
    game.context().choice() = {0, 0};
    game.screens().open(ScreenId::Game);
    game.advance(1100);
    QuestPlayfield& field = *screen.playfield();
    px::DisplayObject* topBar = screen.findPath("topBar");
    ASSERT_NE(topBar, nullptr);
    const double topBarBottom = topBar->y + topBar->height();

    // The width of a slot of n letters, measured on real slots.
    std::map<std::size_t, double> slotWidth;
    auto widthOf = [&](std::size_t n) {
        auto [it, fresh] = slotWidth.try_emplace(n, 0);
        if (fresh) {
            field.slots().build({std::string(n, 'A')});
            it->second = field.slots().slots().front()->width();
        }
        return it->second;
    };

    // One quest for each board size and line count.
    const LevelData& levels = game.context().levelData();
    std::map<std::pair<int, int>, std::pair<int, int>> groups;
    for (std::size_t l = 0; l < levels.levelCount(); ++l) {
        const int size = levels.level(static_cast<int>(l)).attribute("size").as_int();
        for (std::size_t q = 0; q < LevelData::kGamesPerLevel; ++q) {
            const auto quest = levels.game(static_cast<int>(l), static_cast<int>(q));
            std::vector<double> widths;
            for (const SolutionWord& w : SolutionString::parse(quest.text().get()).words)
                widths.push_back(widthOf(w.word.size()));
            groups.try_emplace({size, lineCount(widths)}, static_cast<int>(l), static_cast<int>(q));
        }
    }
    ASSERT_GE(groups.size(), 13u) << "every board size has quests";

    for (const auto& [group, quest] : groups) {
        SCOPED_TRACE("size " + std::to_string(group.first) + ", " + std::to_string(group.second) +
                     " lines: level " + std::to_string(quest.first) + " quest " +
                     std::to_string(quest.second));
        screen.initGame(quest.first, quest.second);
        EXPECT_EQ(linesShown(field.slots()), group.second);
        // The slots enter from below; their resting place is what the player sees.
        const double slotsBottom = field.slots().restingY() + field.slots().localBounds().bottom();
        const double buttonsTop =
            std::min(screen.initial(field.hintsButton()).y, screen.initial(screen.restartBtn()).y);
        const Board& board = field.board();
        const px::DisplayObject& band = field.answerBand();
        EXPECT_GE(field.caption().y, topBarBottom);
        EXPECT_LE(board.y + board.height(), band.y);
        EXPECT_LE(band.y + band.height(), buttonsTop);
        EXPECT_LE(slotsBottom, buttonsTop);
        EXPECT_GE(board.x, 0);
        EXPECT_LE(board.x + board.width(), screen.visibleWidth());
        EXPECT_DOUBLE_EQ(board.scaleX, board.scaleY) << "the board keeps its aspect";
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, EveryQuestFits,
                         ::testing::Values(PhoneSize{480, 800}, PhoneSize{720, 1280},
                                           PhoneSize{720, 1600}, PhoneSize{1080, 1920}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

}  // namespace
}  // namespace pondrix
