#include "game/Game.h"

#include "competition/Competition.h"
#include "competition/CompetitionGameScreen.h"
#include "competition/CompetitionScreen.h"
#include "engine/Log.h"
#include "menus/CategoryScreen.h"
#include "menus/ExitScreen.h"
#include "menus/LevelsScreen.h"
#include "menus/MainScreen.h"
#include "menus/NamePanel.h"
#include "menus/RateScreen.h"
#include "menus/SettingsScreen.h"
#include "menus/ShopScreen.h"
#include "puzzle/AskAFriendPanel.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/GameScreen.h"
#include "puzzle/PuzzleFrame.h"
#include "shell/LevelData.h"
#include "shell/ScreenStack.h"

namespace pondrix {

namespace {

template <class T>
ScreenEntry entry(ScreenId id, const char* name) {
    return {id, name, [](GameContext& game) { return std::make_unique<T>(game); }};
}

// Shipped content is checked by the same validator the tests run. A fault is only logged: the
// puzzle copes with a broken quest by itself, and the rest of the game goes on.
void checkLevelData(const LevelData& levels) {
    auto problems = ContentValidator().validateLevels(levels.document());
    for (std::size_t i = 0; i < problems.size() && i < 20; ++i)
        px::logLine("level data: " + problems[i].message);
    if (problems.size() > 20)
        px::logLine("level data: " + std::to_string(problems.size() - 20) + " more problems");
}

// The competition both competition screens share, made with the first of them. The screen
// stack keeps the makers until its end, before the context's pieces the competition uses go.
class SharedCompetition {
public:
    Competition& get(GameContext& game) {
        if (!competition_) competition_ = std::make_unique<Competition>(game);
        return *competition_;
    }

private:
    std::unique_ptr<Competition> competition_;
};

template <class T>
ScreenEntry competitionEntry(ScreenId id, const char* name,
                             const std::shared_ptr<SharedCompetition>& shared) {
    return {id, name,
            [shared](GameContext& game) { return std::make_unique<T>(game, shared->get(game)); }};
}

}  // namespace

ShellParts Game::parts() {
    auto competition = std::make_shared<SharedCompetition>();
    // The main menu first: it shows the intro while the others are made beneath it.
    return {{entry<MainScreen>(ScreenId::Main, "mainScreen"),
             entry<GameScreen>(ScreenId::Game, "gameScreen"),
             {ScreenId::AskAFriend, "panel_askAFriend",
              [](GameContext& game) {
                  // The panel's ask button runs the puzzle's picture of itself.
                  return std::make_unique<AskAFriendPanel>(game, [&game] {
                      game.screens().get<GameScreen>(ScreenId::Game).postImageForHelp();
                  });
              },
              true},
             entry<CategoryScreen>(ScreenId::Category, "categoryScreen"),
             entry<LevelsScreen>(ScreenId::Levels, "levelsScreen"),
             competitionEntry<CompetitionScreen>(ScreenId::Competition, "competitionScreen",
                                                 competition),
             competitionEntry<CompetitionGameScreen>(ScreenId::CompetitionGame,
                                                     "competitionGameScreen", competition),
             entry<ShopScreen>(ScreenId::Shop, "shopScreen"),
             entry<SettingsScreen>(ScreenId::Settings, "settingsScreen"),
             entry<RateScreen>(ScreenId::Rate, "rateScreen"),
             entry<ExitScreen>(ScreenId::Exit, "exitScreen"),
             // A small panel, made in the exit screen's tick so the timetable keeps its length.
             {ScreenId::Name, "panel_name",
              [](GameContext& game) { return std::make_unique<NamePanel>(game); }, true}},
            checkLevelData,
            [](GameContext& game) {
                // The intro's, the menus' and the puzzle's backdrops, in the order they show,
                // then the art the intro's first frame draws.
                return MainScreen::prepareAhead(game) || PuzzleFrame::prepareBackdrop(game) ||
                       MainScreen::prepareArt(game);
            }};
}

Game::Game(px::Runtime& runtime, GameOptions options)
    : shell_(std::make_unique<Main>(runtime, std::move(options), parts())) {}

Game::~Game() = default;

}  // namespace pondrix
