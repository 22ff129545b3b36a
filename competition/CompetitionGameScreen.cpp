#include "competition/CompetitionGameScreen.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "competition/Competition.h"
#include "competition/CompetitionCompletedPanel.h"
#include "competition/CompetitionHintAccount.h"
#include "engine/Bitmap.h"
#include "engine/Log.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "puzzle/GameButton.h"
#include "puzzle/GameScreen.h"
#include "puzzle/HintsButton.h"
#include "puzzle/PuzzleFrame.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/ShellPlayfieldHost.h"
#include "puzzle/TitleBlock.h"
#include "shell/DesignSize.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenStack.h"
#include "shell/TextPart.h"

namespace pondrix {

namespace {
// The width of the answer lines and the widest board of the competition puzzle.
constexpr double kLineWidth = 460;
// Every competition game is laid out on this board shape.
constexpr int kBoardSize = 42;
constexpr const char* kFallbackTrivia = "a honeycomb is built from six-sided wax cells?";
}  // namespace

CompetitionGameScreen::CompetitionGameScreen(GameContext& game, Competition& competition)
    : Screen(game),
      competition_(competition),
      host_(std::make_unique<ShellPlayfieldHost>(game)),
      trivia_(TriviaList::loadForGame(game.runtime().options().assetsDir + "/trivia.txt")),
      clockTasks_(game.tweens()) {
    build();
}

CompetitionGameScreen::~CompetitionGameScreen() {
    // The parts that work through the host go while it still stands.
    if (playfield_) destroyOwned(*playfield_);
    destroyOwned(*titleBlock_);
}

HintsButton& CompetitionGameScreen::hintsBtn() {
    return playfield_->hintsButton();
}

void CompetitionGameScreen::build() {
    frame_ = std::make_unique<PuzzleFrame>(*this, game_);
    titleBlock_ = &make<TitleBlock>(*host_);
    titleBlock_->name = "mc_txt_title";

    px::TextFormat clockFormat = TextPart::bold(34, px::Color::hex(0xFFE58A));
    clock_ = &TextPart::make(*this, game_.fonts(), "mc_txt_clock", clockFormat);

    frame_->makeButtons();
    backBtn_ = &frame_->backBtn();
    restartBtn_ = &frame_->restartBtn();
    panel_ = &adopt(std::make_unique<CompetitionCompletedPanel>(game_));
}

void CompetitionGameScreen::setUpScreen() {
    playfield_ = &adopt(std::make_unique<QuestPlayfield>(*host_, visibleWidth()));
    setChildIndex(*playfield_, static_cast<std::size_t>(childIndex(frame_->bottomBar()) + 1));
    addChildAt(playfield_->hintsButton(), static_cast<std::size_t>(childIndex(*panel_)));
    playfield_->onAllWordsFound().connect([this] { checkAllWords(); });
    layout();
    recordHomes();
}

void CompetitionGameScreen::layout() {
    frame_->layOut(playfield_->hintsButton());
    titleBlock_->y = std::floor((PuzzleFrame::kTopBarHeight - TitleBlock::kIconSize) / 2);
    playfield_->setStackBounds(PuzzleFrame::kTopBarHeight, restartBtn_->y);
    showClock();
    panel_->layout(*this);
}

void CompetitionGameScreen::recordHomes() {
    for (px::DisplayObject* part : {backBtn_, static_cast<px::DisplayObject*>(titleBlock_),
                                    restartBtn_, static_cast<px::DisplayObject*>(&hintsBtn())})
        if (!tweens().isTweening(*part)) recordInitialPosition(*part);
}

void CompetitionGameScreen::open() {
    gameMaxTime_ = competition_.settings().gameMaxTime;
    gameCurrentTime_ = gameMaxTime_;
    questHints_ = "-1";
    setAnimating(true);
    if (!isSetUp()) attachOnTop();  // the parts are laid out on the first attachment
    initGame();
    attachOnTop();
    listen(*backBtn_, [this] { onBackClicked(); });
    listen(*restartBtn_, [this] { onRestartClicked(); });
    playfield_->startListening();
    game_.analytics().screenView("CompetitionGameScreen");
    game_.basicInfoAtTop();
}

void CompetitionGameScreen::close() {
    setAnimating(false);
    stopClock();
    panel_->hide();
    phase_ = Phase::Closed;
    if (playfield_) playfield_->stopListening();
    Screen::close();
}

RecordFields CompetitionGameScreen::recordBase() const {
    const CompetitionRecord& record = competition_.session().record();
    return {.level = "Competition: " + std::to_string(competition_.drawn().index),
            .theme = name_,
            .size = std::to_string(record.gamesPlayedToday()) + "/" +
                    std::to_string(competition_.settings().maxGamesPerDay) + "/" +
                    std::to_string(gameCurrentTime_)};
}

void CompetitionGameScreen::initGame() {
    tasks().cancelAll();
    stopClock();
    name_ = competition_.drawn().game.attribute("name").value();
    game_.recordOnServer(RecordFields{
        .level = recordBase().level, .theme = name_, .size = "", .word = "", .action = "Started"});
    game_.analytics().event("Competition", "Started");
    panel_->hide();
    phase_ = Phase::Loading;
    loadWords();
}

void CompetitionGameScreen::loadWords() {
    const pugi::xml_node game = competition_.drawn().game;
    if (!game) px::logLine("competition: no game was drawn; the board stays empty");
    const auto& themes = game_.categoriesArray();
    const auto theme = std::find(themes.begin(), themes.end(), name_);
    const int iconFrame = theme == themes.end() ? 0 : static_cast<int>(theme - themes.begin()) + 1;
    titleBlock_->set(name_, iconFrame, std::nullopt, visibleWidth());

    QuestSetup setup;
    setup.solution = game.text().get();
    setup.size = kBoardSize;
    setup.lineWidth = kLineWidth;
    auto account = std::make_unique<CompetitionHintAccount>(game_, questHints_,
                                                            [this] { return recordBase(); });
    playfield_->load(setup, *account);
    account_ = std::move(account);
    playfield_->setInputEnabled(true);
    showClock();
    animateButtons();
}

void CompetitionGameScreen::changeHints() {
    if (playfield_) playfield_->changeHints();
}

void CompetitionGameScreen::animateButtons() {
    // At the end input opens and the clock starts afresh, unless the game was solved during a
    // restart's entrance.
    frame_->animateButtons(tasks(), *titleBlock_, hintsBtn(), playfield_->hintsButtonAlpha(), 60,
                           [this] {
                               if (phase_ == Phase::Completed) return;
                               setAnimating(false);
                               phase_ = Phase::Playing;
                               startClock();
                           });
}

void CompetitionGameScreen::showClock() {
    game_.applySnapText(*clock_, formatTime(gameCurrentTime_));
    clock_->x = visibleWidth() - clock_->width() - 10;
    clock_->y = std::floor((PuzzleFrame::kTopBarHeight - clock_->height()) / 2);
}

void CompetitionGameScreen::startClock() {
    // Reset: the next firing comes a whole second from now.
    stopClock();
    if (gameCurrentTime_ <= 0) return;
    clockRunning_ = true;
    clockTasks_.after(1.0, [this] { onGameTimer(); });
}

void CompetitionGameScreen::stopClock() {
    clockTasks_.cancelAll();
    clockRunning_ = false;
}

void CompetitionGameScreen::onGameTimer() {
    --gameCurrentTime_;
    if (gameCurrentTime_ <= 0) {
        gameCurrentTime_ = 0;
        clockRunning_ = false;
    } else {
        clockTasks_.after(1.0, [this] { onGameTimer(); });
    }
    showClock();
}

void CompetitionGameScreen::backKey() {
    if (stage()) stage()->tap(*backBtn_);
}

void CompetitionGameScreen::onBackClicked() {
    if (!pressAllowed()) return;
    screens().replace(ScreenId::Competition);
}

void CompetitionGameScreen::onRestartClicked() {
    if (!pressAllowed()) return;
    game_.analytics().event("UI", "Restart");
    loadWords();
}

void CompetitionGameScreen::checkAllWords() {
    if (phase_ != Phase::Playing || !playfield_->allFound()) return;
    completeGame();
}

void CompetitionGameScreen::completeGame() {
    stopClock();
    playfield_->setInputEnabled(false);
    const long timeScore = gameCurrentTime_;
    CompetitionCompletedPanel::Content content;
    const auto& texts = GameScreen::congratulationTexts();
    content.congratulation = texts[randomIndex(texts.size())];
    shownSentence_ = trivia_.empty() ? std::string(kFallbackTrivia)
                                     : std::string(trivia_.pick(randomIndex(trivia_.size())));
    content.sentence = shownSentence_;
    content.animation = static_cast<int>(randomIndex(3)) + 1;
    content.questScore = kGameReward;
    content.timeScore = timeScore;
    panel_->present(content, [this] {
        tasks().after(panelWaitSeconds(shownSentence_),
                      [this] { screens().replace(ScreenId::Competition); });
    });
    recordHomes();
    tasks().after(GameScreen::kLevelCompleteSoundDelay,
                  [this] { game_.sounds().playLevelCompleteSound(); });
    setAnimating(true);
    phase_ = Phase::Completed;

    CompetitionSession& session = competition_.session();
    session.checkXMLDate();
    session.updateScores(kGameReward + timeScore);

    RecordFields record = recordBase();
    record.word = session.record().totalsText();
    const auto& words = playfield_->model().words();
    record.action = "COMPLETE: " + (words.empty() ? std::string() : words.front());
    game_.recordOnServer(record);
    game_.analytics().event("Competition", "Completed");
}

double CompetitionGameScreen::panelWaitSeconds(std::string_view sentence) {
    return static_cast<double>(TriviaList::shownText(sentence).size()) / 15.0;
}

std::size_t CompetitionGameScreen::randomIndex(std::size_t count) {
    if (count == 0) return 0;
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return pick(game_.runtime().random());
}

std::vector<px::Point> CompetitionGameScreen::swipePath(const std::string& word) const {
    return playfield_ && isOpen() ? playfield_->swipePath(word) : std::vector<px::Point>{};
}

}  // namespace pondrix
