/*
 * Runs the puzzle screen from opening a quest to the end of its level. Opening checks the quest
 * and goes through initGame and loadWords to animateButtons, whose callback starts play by setting
 * the phase to Playing. The playfield's signal then leads through checkAllWords to completeQuest,
 * and the panel's callback, onGameCompleted, loads the next quest or starts the level-complete
 * sequence. The level_ and quest_ indices say what is on the board, and phase_ decides whether a
 * finished board counts. The playfield exists only after setUpScreen, so code that can run earlier
 * tests the pointer first.
 */
#include "puzzle/GameScreen.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Bitmap.h"
#include "engine/Log.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/Tweener.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/GameButton.h"
#include "puzzle/HintsButton.h"
#include "puzzle/LevelCompleteSequence.h"
#include "puzzle/LevelCompletedPanel.h"
#include "puzzle/PuzzleFrame.h"
#include "puzzle/PuzzleReporter.h"
#include "puzzle/QuestCompletion.h"
#include "puzzle/QuestHintAccount.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/ShareClip.h"
#include "puzzle/ShellPlayfieldHost.h"
#include "puzzle/TitleBlock.h"
#include "services/SocialShare.h"
#include "shell/DesignSize.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/Notification.h"
#include "shell/ScreenStack.h"

namespace pondrix {

namespace {
// The width of the answer lines and the widest board of the classic puzzle.
constexpr double kLineWidth = 470;
// On tall screens the answer slots may grow up to half as large again.
constexpr double kLargestSlotScale = 1.5;
// Shown when the trivia list could not be read, so the panel never asks half a question.
constexpr const char* kFallbackTrivia = "a honeycomb is built from six-sided wax cells?";
}  // namespace

const std::vector<std::string>& GameScreen::congratulationTexts() {
    static const std::vector<std::string> texts = {
        "Awesome!",   "Good job!", "Perfect!",     "Nice!", "Peachy!",
        "Fantastic!", "Splendid!", "Spectacular!", "Neat!", "Wonderful!"};
    return texts;
}

GameScreen::GameScreen(GameContext& game)
    : Screen(game),
      host_(std::make_unique<ShellPlayfieldHost>(game)),
      reporter_(std::make_unique<PuzzleReporter>(game)),
      trivia_(TriviaList::loadForGame(game.runtime().options().assetsDir + "/trivia.txt")) {
    build();
    // A reward granted while the puzzle is open shows on its hint button at once.
    hintGrants_ = game_.rewards().onHintsChanged().connect([this] { changeHints(); });
}

GameScreen::~GameScreen() {
    // The connected lambda holds this screen's pointer, so it has to go before the parts it
    // reaches are destroyed.
    game_.rewards().onHintsChanged().disconnect(hintGrants_);
    // The parts that work through the host go while it still stands.
    if (playfield_) destroyOwned(*playfield_);
    destroyOwned(*titleBlock_);
}

HintsButton& GameScreen::hintsBtn() {
    return playfield_->hintsButton();
}

void GameScreen::setTrivia(TriviaList trivia) {
    trivia_ = std::move(trivia);
}

void GameScreen::build() {
    frame_ = std::make_unique<PuzzleFrame>(*this, game_);
    titleBlock_ = &make<TitleBlock>(*host_);
    titleBlock_->name = "mc_txt_title";

    frame_->makeButtons();
    backBtn_ = &frame_->backBtn();
    restartBtn_ = &frame_->restartBtn();
    // This button belongs to the screen and not to the frame, which is why layout places it by
    // hand and animateButtons passes it as an extra part.
    askBtn_ = &adopt(std::make_unique<GameButton>(game_.art(), PuzzleFrame::kRoundButton,
                                                  PuzzleFrame::kRoundButton, ButtonPalette::sky(),
                                                  "ask"));
    askBtn_->name = "askBtn";

    panel_ = &adopt(std::make_unique<LevelCompletedPanel>(game_));
    shareClip_ = &adopt(std::make_unique<ShareClip>(game_.fonts()));
    sequence_ = std::make_unique<LevelCompleteSequence>(game_, *panel_);
}

void GameScreen::setUpScreen() {
    // The playfield is laid out across the visible width, known only now. It goes above the
    // bars and below the title and the buttons; the hints button joins the buttons.
    playfield_ = &adopt(std::make_unique<QuestPlayfield>(*host_, visibleWidth()));
    setChildIndex(*playfield_, static_cast<std::size_t>(childIndex(frame_->bottomBar()) + 1));
    // Taking the panel's index puts the button directly below the panel, so the panel covers it.
    // The index is looked up here because moving the playfield may have shifted it.
    addChildAt(playfield_->hintsButton(), static_cast<std::size_t>(childIndex(*panel_)));
    playfield_->onAllWordsFound().connect([this] { checkAllWords(); });
    layout();
    recordHomes();
}

void GameScreen::layout() {
    const int w = visibleWidth(), h = visibleHeight();
    frame_->layOut(playfield_->hintsButton());
    askBtn_->x = w - askBtn_->width() - 12;
    askBtn_->y = restartBtn_->y;
    titleBlock_->y = std::floor((PuzzleFrame::kTopBarHeight - TitleBlock::kIconSize) / 2);
    const HintsButton& hints = playfield_->hintsButton();
    // The smaller y is the higher of the two buttons, so the last bound stays clear of both.
    playfield_->setStackBounds(PuzzleFrame::kTopBarHeight, restartBtn_->y,
                               std::min(hints.y, restartBtn_->y));

    panel_->layout(*this);
    shareClip_->layout(w, h);
}

void GameScreen::recordHomes() {
    for (px::DisplayObject* part :
         {backBtn_, static_cast<px::DisplayObject*>(titleBlock_), restartBtn_, askBtn_,
          static_cast<px::DisplayObject*>(&hintsBtn())})
        // A part still on its way in keeps the home it is heading for.
        if (!tweens().isTweening(*part)) recordInitialPosition(*part);
}

void GameScreen::open() {
    // A copy, so the delayed refusal names the quest that was checked even if the shared choice
    // changes in between.
    const QuestChoice chosen = game_.choice();
    if (!questPlayable(chosen.level, chosen.quest)) {
        // The screen stays closed. The quest screen comes back once this opening is over, so
        // the toast goes over it.
        tasks().after(0, [this, chosen] { refuseQuest(chosen.level, chosen.quest); });
        return;
    }
    setAnimating(true);
    // loadWords needs the playfield, which setUpScreen creates, so the first opening must attach
    // before initGame. Later openings load the quest first and attach afterwards.
    if (!isSetUp()) attachOnTop();  // the parts are laid out on the first attachment
    initGame(game_.choice().level, game_.choice().quest);
    attachOnTop();
    listen(*backBtn_, [this] { onBackClicked(); });
    listen(*restartBtn_, [this] { onRestartClicked(); });
    listen(*askBtn_, [this] { onAskClicked(); });
    playfield_->startListening();
    reporter_->screenView();
    game_.basicInfoAtTop();
}

void GameScreen::close() {
    sequence_->cancel();
    panel_->hide();
    // In any phase but Playing, checkAllWords ignores a late signal from the playfield.
    phase_ = Phase::Closed;
    if (playfield_) playfield_->stopListening();
    Screen::close();
}

// The move to the next quest calls this from inside one of the screen's own delayed tasks, so
// cancelAll runs while that task is still executing.
void GameScreen::initGame(int levelIndex, int questIndex) {
    // A new quest starts clean: whatever the screen still had coming for the last one ends.
    tasks().cancelAll();
    sequence_->cancel();
    panel_->hide();
    level_ = levelIndex;
    quest_ = questIndex;
    loadWords();
}

// Serves both a new quest and a restart, and builds the board from level_ and quest_, which must
// be set already. A quest absent from the level data is an empty pugixml node: its name and
// solution read as empty text, and loading goes on with those.
void GameScreen::loadWords() {
    setAnimating(true);
    phase_ = Phase::Loading;
    bonusHints_ = QuestCompletion::levelBonus(level_);
    pugi::xml_node level = game_.levelData().level(level_);
    pugi::xml_node game = game_.levelData().game(level_, quest_);
    if (!game)
        px::logLine("puzzle: the level data has no quest " + std::to_string(quest_) + " on level " +
                    std::to_string(level_) + "; the board stays empty");
    name_ = game.attribute("name").value();

    const auto& themes = game_.categoriesArray();
    auto theme = std::find(themes.begin(), themes.end(), name_);
    // Frames count from 1 in the order of the theme list, and 0 stands for a theme not in it. The
    // third theme gets frame 3.
    const int iconFrame = theme == themes.end() ? 0 : static_cast<int>(theme - themes.begin()) + 1;
    // The counter's total comes from the player's progress document, with the fixed number per
    // level as the fallback when that lists no quests.
    int quests = 0;
    for (pugi::xml_node g = game_.progress().level(level_).child("game"); g;
         g = g.next_sibling("game"))
        ++quests;
    if (quests == 0) quests = static_cast<int>(LevelData::kGamesPerLevel);
    titleBlock_->set(name_, iconFrame, TitleBlock::questCounter(quest_, quests), visibleWidth());

    QuestSetup setup;
    setup.solution = game.text().get();
    setup.size = level.attribute("size").as_int();
    setup.tutorial = level_ == 0 && quest_ == 0;
    setup.lineWidth = kLineWidth;
    setup.largestSlotScale = kLargestSlotScale;
    // The new account is handed to the playfield while account_ still owns the old one, so the old
    // one outlives the switch.
    auto account = std::make_unique<QuestHintAccount>(game_, level_, quest_);
    playfield_->load(setup, *account);
    account_ = std::move(account);  // the old quest's record goes only now
    playfield_->setInputEnabled(true);
    animateButtons();
}

void GameScreen::changeHints() {
    if (playfield_) playfield_->changeHints();
}

void GameScreen::animateButtons() {
    // Play begins in the callback, not here. Until it runs the phase stays Loading and
    // checkAllWords returns early.
    frame_->animateButtons(tasks(), *titleBlock_, hintsBtn(), playfield_->hintsButtonAlpha(), 80,
                           [this] {
                               setAnimating(false);
                               phase_ = Phase::Playing;
                           },
                           {askBtn_});
}

void GameScreen::backKey() {
    // Goes through the stage as a tap on the button, so the key follows the same path as a touch.
    // Off the stage it does nothing.
    if (stage()) stage()->tap(*backBtn_);
}

void GameScreen::onBackClicked() {
    if (!pressAllowed()) return;
    // Finished quests advance quest_ without touching the shared choice, so it is written back
    // here. A player who opened quest index 2 and solved two quests returns with index 4 chosen.
    game_.choice() = {level_, quest_};
    screens().replace(ScreenId::Category);
}

void GameScreen::onRestartClicked() {
    if (!pressAllowed()) return;
    reporter_->restart();
    loadWords();
}

void GameScreen::onAskClicked() {
    if (pressAllowed()) screens().openOver(ScreenId::AskAFriend);
}

void GameScreen::postImageForHelp() {
    // Everything happens between two frames, so the buttons never vanish from view; the panel
    // is a screen of its own above this one and never in its picture.
    std::vector<px::DisplayObject*> buttons = {backBtn_, askBtn_, &hintsBtn(), restartBtn_};
    // Each button's own state is remembered, so one that was hidden before the picture stays
    // hidden after it.
    std::vector<bool> shown;
    for (px::DisplayObject* b : buttons) {
        shown.push_back(b->visible);
        b->visible = false;
    }
    const px::Picture picture = shareClip_->frame(*this, game_.runtime().renderer(), game_.scale());
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->visible = shown[i];
    shareClip_->visible = false;
    game_.socialShare().shareGenericMessageWithImage(picture);
}

void GameScreen::checkAllWords() {
    // completeQuest leaves the phase at Completed, so a repeated signal can't count the same board
    // twice.
    if (phase_ != Phase::Playing || !playfield_->allFound()) return;
    completeQuest();
}

// Stops input, enters the result in the progress document, then shows the panel and reports the
// quest. Solving a quest again still brings up the panel and the general report, but only a first
// completion is saved here and sent as one.
void GameScreen::completeQuest() {
    pugi::xml_node level = game_.levelData().level(level_);
    const BoardModel& model = playfield_->model();
    const int letters = model.letterCount();
    playfield_->setInputEnabled(false);

    shouldSave_ = false;
    CompletionOutcome outcome =
        QuestCompletion::complete(game_.progress(), level_, quest_, letters);
    bonusHints_ = outcome.bonusHints;
    if (outcome.firstCompletion) {
        shouldSave_ = true;
        reporter_->firstCompletion(static_cast<double>(outcome.iq) / 100.0, outcome.questsDone);
        if (outcome.levelCompleted) {
            // This flag and the rate flag only take note: startLevelComplete uses them after the
            // panel has had its time, and clears them.
            showNotification_ = true;
            reporter_->levelBonus(outcome.bonusHints);
        }
        showRateScreen_ = outcome.rateScreen.value_or(false);
    }

    LevelCompletedPanel::Content content;
    const auto& texts = congratulationTexts();
    content.congratulation = texts[randomIndex(texts.size())];
    // Kept in a member because onGameCompleted later works out the panel's waiting time from the
    // same sentence.
    shownSentence_ = trivia_.empty() ? std::string(kFallbackTrivia)
                                     : std::string(trivia_.pick(randomIndex(trivia_.size())));
    content.sentence = shownSentence_;
    // randomIndex gives 0 to 2, and the animations are numbered 1 to 3.
    content.animation = static_cast<int>(randomIndex(3)) + 1;
    // The count starts at the total without this quest's share. A total of 1250 with 50 from this
    // quest runs from 1200 to 1250.
    content.iqFrom = outcome.iq - outcome.questIq;
    content.iqTo = outcome.iq;
    panel_->present(content, [this] { onGameCompleted(); });
    recordHomes();
    tasks().after(kLevelCompleteSoundDelay, [this] { game_.sounds().playLevelCompleteSound(); });
    if (shouldSave_) game_.saveXML();
    setAnimating(true);
    phase_ = Phase::Completed;

    RecordFields record;
    record.level = level.attribute("name").value();
    record.theme = name_;
    record.size = level.attribute("size").value();
    record.word = model.words().empty() ? std::string() : model.words().front();
    reporter_->questCompleted(level_, quest_, record);
}

void GameScreen::onGameCompleted() {
    const double wait = TriviaList::panelWaitSeconds(shownSentence_);
    // Either test ends the level: the progress document's answer, or the index reaching the fixed
    // number of quests. The index counts from 0, hence the + 1.
    const bool last = QuestCompletion::isLastQuest(game_.progress(), level_, quest_) ||
                      quest_ + 1 >= static_cast<int>(LevelData::kGamesPerLevel);
    if (!last) {
        // Advanced before the wait, so the delayed task checks and loads the next quest. If that
        // one can't be played, the player is sent to the quest screen instead of an empty board.
        ++quest_;
        tasks().after(wait, [this] {
            if (questPlayable(level_, quest_))
                initGame(level_, quest_);
            else
                refuseQuest(level_, quest_);
        });
    } else {
        tasks().after(wait, [this] { startLevelComplete(); });
    }
}

void GameScreen::startLevelComplete() {
    phase_ = Phase::LevelComplete;
    name_ = game_.levelData().level(level_).attribute("name").value();
    std::optional<int> toast;
    if (showNotification_) {
        // Cleared as it is taken, so the bonus toast shows for this level and not again after the
        // next.
        showNotification_ = false;
        toast = bonusHints_;
    }
    LevelCompleteSequence::Steps steps;
    steps.titleShown = [this] { reporter_->themeCompleted(level_); };
    steps.finished = [this] { screens().replace(ScreenId::Levels); };
    if (showRateScreen_) {
        showRateScreen_ = false;
        // The rated flag is read when the step runs, not when it is set up, so a rating given in
        // the meantime still prevents the screen.
        steps.rate = [this] {
            if (!game_.progress().flag(ProgressDocument::Flag::Rated))
                screens().openOver(ScreenId::Rate);
        };
    }
    sequence_->start("Level " + game_.levelData().displayName(level_), toast, std::move(steps));
}

bool GameScreen::questPlayable(int levelIndex, int questIndex) const {
    LevelData& levels = game_.levelData();
    const pugi::xml_node game = levels.game(levelIndex, questIndex);
    // A named local, because the location holds only a view of the text and the validator reads it
    // while building messages.
    const std::string levelName = levels.displayName(levelIndex);
    PuzzleLocation where;
    where.level = levelIndex;
    where.levelName = levelName;
    where.quest = questIndex;
    where.theme = game.attribute("name").value();
    // Built without word lists, so only faults of the board itself count. A missing size attribute
    // reads as 0 and a missing quest as an empty solution, and both go through the same check.
    const auto problems = ContentValidator().checkPlayable(
        levels.level(levelIndex).attribute("size").as_int(), game.text().get(), where);
    for (const ContentProblem& p : problems) px::logLine("puzzle: refused: " + p.message);
    return problems.empty();
}

void GameScreen::refuseQuest(int levelIndex, int questIndex) {
    // Set before the quest screen opens, so that screen finds the refused quest as the current
    // choice.
    game_.choice() = {levelIndex, questIndex};
    screens().open(ScreenId::Category);
    game_.notification().animateIn(kDamagedQuestToast);
}

std::size_t GameScreen::randomIndex(std::size_t count) {
    // Without this, count - 1 would wrap round to the largest value. The 0 returned is no valid
    // index into an empty list, so callers that may have one test for it first.
    if (count == 0) return 0;
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return pick(game_.runtime().random());
}

std::vector<px::Point> GameScreen::swipePath(const std::string& word) const {
    // Gives an empty path while the screen is closed or its playfield isn't built yet.
    return playfield_ && isOpen() ? playfield_->swipePath(word) : std::vector<px::Point>{};
}

}  // namespace pondrix
