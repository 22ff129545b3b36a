#include "driver/Demo.h"

#include <cstdio>
#include <filesystem>

#include "competition/Competition.h"
#include "competition/CompetitionGameScreen.h"
#include "competition/CompetitionScreen.h"
#include "driver/SampleScene.h"
#include "driver/ScriptRunner.h"
#include "engine/Runtime.h"
#include "game/Game.h"
#include "menus/LevelsScreen.h"
#include "puzzle/GameScreen.h"
#include "puzzle/SolutionString.h"
#include "shell/GameContext.h"
#include "shell/RemoteSettings.h"
#include "shell/ScreenStack.h"

namespace pondrix {

namespace {

// Progress of a player part-way through the game: levels 0 to 11 solved, three quests of
// level 12 solved, and the IQ that goes with it.
void makeMidGame(ProgressDocument& progress) {
    for (std::size_t level = 0; level < progress.levelCount(); ++level) {
        const bool solved = level < 12;
        ProgressDocument::setDone(progress.level(level), solved);
        for (std::size_t quest = 0; quest < ProgressDocument::kGamesPerLevel; ++quest) {
            const bool questSolved = solved || (level == 12 && quest < 3);
            ProgressDocument::setDone(progress.game(level, quest), questSolved);
        }
    }
    progress.setIqHundredths(2350);
}

}  // namespace

Demo::Demo(px::Runtime& runtime, Game& game) : runtime_(runtime), game_(game) {}

int Demo::run(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "pondrix: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
        return 2;
    }
    const std::string f = folder + "/";
    {
        // The runtime's own drawing first, on a layer above the shell that goes away after.
        px::DisplayObject layer;
        layer.scaleX = layer.scaleY = game_.context().scale();
        SampleScene::build(layer, runtime_.fonts());
        runtime_.stage().addChild(layer);
        if (!runtime_.screenshot(f + "00-sample-scene.png")) {
            std::fprintf(stderr, "pondrix: cannot write %s00-sample-scene.png\n", f.c_str());
            return 2;
        }
    }
    ScriptRunner runner(runtime_, game_);
    int code = menuTour(runner, f);
    if (code == 0) code = panelTour(runner, f);
    if (code == 0) code = puzzleTour(runner, f);
    if (code == 0) code = competitionTour(runner, f);
    if (code == 0) std::printf("demo: screenshots written to %s\n", folder.c_str());
    return code;
}

int Demo::menuTour(ScriptRunner& runner, const std::string& f) {
    // A new player: the intro, the menu, the level list with level 1 open and its quests.
    int code = runner.run("wait 1000\nscreenshot " + f +
                              "01-intro.png\n"
                              "wait 8500\nscreenshot " +
                              f +
                              "02-main-menu.png\n"
                              "tree " +
                              f +
                              "02-main-menu.json\n"
                              "tap mainScreen/btn_play\nwait 3500\n"
                              "screenshot " +
                              f +
                              "03-levels-fresh.png\n"
                              "tree " +
                              f +
                              "03-levels-fresh.json\n"
                              "tap levelsScreen/levelsContainer/groupItem0/item_0\nwait 2000\n"
                              "screenshot " +
                              f + "04-quests-fresh.png\n",
                          "demo");
    if (code) return code;
    // The same screens as a later start would build them for a player half-way through; the
    // new player's progress comes back afterwards for the puzzle's tour.
    const std::string fresh = game_.context().progress().serialize();
    makeMidGame(game_.context().progress());
    game_.screens().get<LevelsScreen>(ScreenId::Levels).init();
    code = runner.run(
        "key back\nwait 3500\n"
        "screenshot " +
            f +
            "05-levels-mid-game.png\n"
            "tree " +
            f +
            "05-levels-mid-game.json\n"
            "tap levelsScreen/levelsContainer/groupItem2/item_2\nwait 2000\n"
            "screenshot " +
            f +
            "06-quests-mid-game.png\n"
            "key back\nwait 2000\nkey back\nwait 2500\n"
            "screenshot " +
            f + "07-main-menu-mid-game.png\n",
        "demo");
    std::string reason;
    game_.context().progress().parse(fresh, reason);
    game_.screens().get<LevelsScreen>(ScreenId::Levels).init();
    return code;
}

int Demo::panelTour(ScriptRunner& runner, const std::string& f) {
    GameContext& context = game_.context();
    ProgressDocument& progress = context.progress();
    const std::string fresh = progress.serialize();
    auto shot = [&f](const char* name) {
        return "wait 700\nscreenshot " + f + name + "\nkey back\nwait 1200\n";
    };
    int code = runner.run("tap mainScreen/btn_hints\n" + shot("30-hints-fresh.png") +
                              "tap mainScreen/btn_settings\n" + shot("32-settings.png"),
                          "demo");
    if (code) return code;
    // A player who has used both once-only rows, with the rating reward allowed.
    using Flag = ProgressDocument::Flag;
    progress.setFlag(Flag::FacebookClicked, true);
    progress.setFlag(Flag::Shared, true);
    progress.setIqHundredths(1250);
    context.remoteSettings().replyArrived("<settings><rewardOnRate>true</rewardOnRate></settings>");
    code = runner.run("tap mainScreen/btn_hints\n" + shot("31-hints-rate-row.png"), "demo");
    // The rate dialogue opens over the menu as it does after a tenth level.
    const struct {
        const char* press;
        const char* name;
    } steps[] = {{nullptr, "33-rate-question.png"},
                 {"btn_no", "34-rate-write-to-us.png"},
                 {"btn_yes", "35-rate-stars.png"}};
    for (const auto& step : steps) {
        if (code) return code;
        context.screens().openOver(ScreenId::Rate);
        std::string script = "wait 700\n";
        if (step.press) script += std::string("tap rateScreen/container/") + step.press + "\n";
        code = runner.run(script + shot(step.name), "demo");
    }
    // The invitation shows first: once removed it stays removed for the run.
    if (code == 0) code = runner.run("key back\n" + shot("36-exit-invitation.png"), "demo");
    progress.setIqHundredths(0);
    if (code == 0) code = runner.run("key back\n" + shot("37-exit-no-invitation.png"), "demo");
    std::string reason;
    progress.parse(fresh, reason);
    return code;
}

int Demo::puzzleTour(ScriptRunner& runner, const std::string& f) {
    // The first quest from the menu, then a larger board: a fresh quest, a swipe held halfway,
    // letters revealed by hints, a drop in flight and the completion panel.
    auto words = [this](int level, int quest) {
        std::vector<std::string> out;
        for (const SolutionWord& w :
             SolutionString::parse(game_.context().levelData().game(level, quest).text().get())
                 .words)
            out.push_back(w.word);
        return out;
    };
    // Holds a finger on the first letters of word, as far as a screenshot, then lifts it.
    auto halfSwipe = [this](const std::string& word, const std::string& shot) {
        std::vector<px::Point> path =
            game_.screens().get<GameScreen>(ScreenId::Game).swipePath(word);
        if (path.size() < 2) return std::string("wait 10\n");
        std::string s =
            "press " + std::to_string(path[0].x) + " " + std::to_string(path[0].y) + "\n";
        for (std::size_t i = 1; i < (path.size() + 1) / 2 + 1 && i < path.size(); ++i)
            s += "wait 20\nmove " + std::to_string(path[i].x) + " " + std::to_string(path[i].y) +
                 "\n";
        return s + "wait 50\nscreenshot " + shot + "\nrelease " + std::to_string(path[0].x) + " " +
               std::to_string(path[0].y) + "\n";
    };
    int code = runner.run("quest 0 0\nwait 1200\nscreenshot " + f + "10-quest-fresh.png\n", "demo");
    if (code) return code;
    const std::vector<std::string> first = words(0, 0);
    code = runner.run(halfSwipe(first.front(), f + "11-swipe.png") +
                          "wait 300\ntap gameScreen/hintsBtn\nwait 400\nscreenshot " + f +
                          "12-hints.png\nswipe " + first.front() + "\nwait 200\nscreenshot " + f +
                          "13-drop.png\nwait 3000\nscreenshot " + f + "14-completed.png\n",
                      "demo");
    if (code) return code;

    int big = -1;
    for (std::size_t l = 0; l < game_.context().levelData().levelCount() && big < 0; ++l)
        if (game_.context().levelData().level(l).attribute("size").as_int() == 42)
            big = static_cast<int>(l);
    if (big < 0) return 0;
    const std::vector<std::string> all = words(big, 0);
    std::string longest = all.front();
    for (const std::string& w : all)
        if (w.size() > longest.size()) longest = w;
    code = runner.run("quest " + std::to_string(big) + " 0\nwait 1200\nscreenshot " + f +
                          "20-large-fresh.png\ntap gameScreen/hintsBtn\nwait 300\n"
                          "tap gameScreen/hintsBtn\nwait 300\ntap gameScreen/hintsBtn\nwait 400\n",
                      "demo");
    if (code) return code;
    code = runner.run(halfSwipe(longest, f + "21-large-swipe.png") + "wait 100\nswipe " +
                          all.front() + "\nwait 250\nscreenshot " + f + "22-large-drop.png\n",
                      "demo");
    if (code) return code;
    // Stuck halfway: the ask-a-friend panel, and the picture it shares (pondrix-help-1.png in
    // the pictures folder, which a demo puts beside its screenshots).
    code = runner.run("wait 1200\ntap gameScreen/askBtn\nwait 1000\nscreenshot " + f +
                          "24-ask-a-friend.png\ntap panel_askAFriend/container/askAFriendBtn\n"
                          "wait 300\nkey back\nwait 1500\n",
                      "demo");
    if (code) return code;
    // The rest of the words, then the panel with its counter half run.
    std::string rest;
    for (std::size_t i = 1; i < all.size(); ++i) rest += "swipe " + all[i] + "\nwait 1400\n";
    return runner.run(rest + "wait 1000\nscreenshot " + f + "23-large-completed.png\n", "demo");
}

int Demo::competitionTour(ScriptRunner& runner, const std::string& f) {
    // The lobby as the menu opens it. Without a player name it shows the sign-in view; with
    // one (a test build) the tour feeds it replies as the ranking server would send them, so
    // it needs no server: the list with the own row and a claim button, then a timed game.
    ScreenStack& screens = game_.screens();
    auto& lobby = screens.get<CompetitionScreen>(ScreenId::Competition);
    screens.handle([&] { screens.replace(ScreenId::Competition); });
    int code = runner.run("wait 300\nscreenshot " + f +
                              "40-lobby-entering.png\nwait 1200\n"
                              "screenshot " +
                              f + "41-lobby-first-view.png\n",
                          "demo");
    if (code || !lobby.playerName()) return code;
    CompetitionSession& session = lobby.competition().session();
    const std::string me = game_.context().progress().playerId();
    auto reply = [&](const std::string& period, int ownRank) {
        std::string text = "action=receive_" + period + "|date=2017-01-31-23-58-10|data=";
        const char* names[] = {"Honey Bee", "Quiz Wizard", "Max",  "Lexi", "Word Nerd", "Puzzler",
                               "Anna K",    "Bo",          "Cleo", "Dan",  "Eve",       "Finn"};
        for (int i = 0; i < 12; ++i) {
            const bool own = i + 1 == ownRank;
            text += (own ? me : "masked" + std::to_string(i)) +
                    ":&&:" + (own ? *lobby.playerName() : names[i]) +
                    ":&&:" + std::to_string(4000 - 250 * i) + ":&&&:";
        }
        return *RankingReply::parseRankings(text);
    };
    // Each request sent meanwhile goes nowhere; its failure is let through before the reply.
    session.onGetDateReceived(*RankingReply::parse("action=get_date|date=2017-01-31-23-58-10"));
    session.record().addScore(1600);
    code = runner.run("wait 100\n", "demo");
    session.onGetRankings(reply("current_date", 0));
    code = runner.run("wait 1200\nscreenshot " + f + "42-lobby-own-row.png\n", "demo");
    if (code) return code;
    session.getRankings(Period::PreviousDate);
    code = runner.run("wait 100\n", "demo");
    session.onGetRankings(reply("previous_date", 3));
    code = runner.run("wait 1200\nscreenshot " + f +
                          "43-lobby-claim.png\n"
                          "tap competitionScreen/btn_play\nwait 300\nscreenshot " +
                          f +
                          "44-timed-entrance.png\nwait 2000\nwait 3000\n"
                          "tap competitionGameScreen/hintsBtn\nwait 600\nscreenshot " +
                          f + "45-timed-playing.png\n",
                      "demo");
    if (code) return code;
    std::vector<std::string> words;
    for (const SolutionWord& w :
         SolutionString::parse(lobby.competition().drawn().game.text().get()).words)
        words.push_back(w.word);
    std::string solve;
    for (std::size_t i = 0; i < words.size(); ++i) {
        solve += "swipe " + words[i] + "\n";
        solve += i == 0 ? "wait 250\nscreenshot " + f + "46-timed-drop.png\nwait 1200\n"
                        : std::string("wait 1400\n");
    }
    return runner.run(solve + "wait 1200\nscreenshot " + f +
                          "47-timed-panel.png\nwait 1500\n"
                          "screenshot " +
                          f + "48-timed-panel-total.png\n",
                      "demo");
}

}  // namespace pondrix
