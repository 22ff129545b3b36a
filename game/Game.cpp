#include "game/Game.h"

#include "competition/CompetitionGameScreen.h"
#include "competition/CompetitionScreen.h"
#include "engine/Log.h"
#include "menus/CategoryScreen.h"
#include "menus/ExitScreen.h"
#include "menus/LevelsScreen.h"
#include "menus/MainScreen.h"
#include "menus/RateScreen.h"
#include "menus/SettingsScreen.h"
#include "menus/ShopScreen.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/GameScreen.h"
#include "shell/LevelData.h"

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

}  // namespace

ShellParts Game::parts() {
    // The main menu first: it shows the intro while the others are made beneath it.
    return {{entry<MainScreen>(ScreenId::Main, "mainScreen"),
             entry<GameScreen>(ScreenId::Game, "gameScreen"),
             entry<CategoryScreen>(ScreenId::Category, "categoryScreen"),
             entry<LevelsScreen>(ScreenId::Levels, "levelsScreen"),
             entry<CompetitionScreen>(ScreenId::Competition, "competitionScreen"),
             entry<CompetitionGameScreen>(ScreenId::CompetitionGame, "competitionGameScreen"),
             entry<ShopScreen>(ScreenId::Shop, "shopScreen"),
             entry<SettingsScreen>(ScreenId::Settings, "settingsScreen"),
             entry<RateScreen>(ScreenId::Rate, "rateScreen"),
             entry<ExitScreen>(ScreenId::Exit, "exitScreen")},
            checkLevelData};
}

Game::Game(px::Runtime& runtime, GameOptions options)
    : shell_(std::make_unique<Main>(runtime, std::move(options), parts())) {}

Game::~Game() = default;

}  // namespace pondrix
