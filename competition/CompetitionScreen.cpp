#include "competition/CompetitionScreen.h"

#include <cmath>

#include "competition/Competition.h"
#include "engine/Bitmap.h"
#include "engine/Log.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "puzzle/GameButton.h"
#include "puzzle/PuzzleFrame.h"
#include "shell/DesignSize.h"
#include "shell/GGS.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Notification.h"
#include "shell/ScreenStack.h"
#include "shell/StoredNumber.h"
#include "shell/TextPart.h"

namespace pondrix {

namespace {
constexpr double kTopBarHeight = PuzzleFrame::kTopBarHeight;
constexpr double kListWidth = 455;
constexpr double kRowHeight = 34;
constexpr double kTitleRowHeight = 28;
constexpr double kPeriodW = 110, kPeriodH = 44, kPeriodStep = 115;
constexpr double kPlayW = 280, kPlayH = 54;
constexpr double kClaimW = 96, kClaimH = 28;
// Columns of a row: the name, the total and the prize, then the claim button.
constexpr double kNameX = 8, kNameW = 190, kScoreX = 200, kScoreW = 70, kPrizeX = 272, kPrizeW = 80,
                 kClaimX = kListWidth - kClaimW - 4;

const std::array<const char*, 4> kPeriodCaptions = {"Last month", "Yesterday", "This month",
                                                    "Today"};
const std::array<const char*, 4> kPeriodButtonNames = {"btn_previousMonth", "btn_previousDate",
                                                       "btn_currentMonth", "btn_currentDate"};

px::TextFormat format(double size, std::uint32_t colour, px::TextAlign align) {
    px::TextFormat f = TextPart::bold(size, px::Color::hex(colour));
    f.align = align;
    return f;
}

std::string highlighted(const std::string& text) {
    return std::string("<font color=\"") + CompetitionScreen::kHighlight + "\">" + text + "</font>";
}

}  // namespace

CompetitionScreen::CompetitionScreen(GameContext& game, Competition& competition)
    : Screen(game), competition_(competition), clockTasks_(game.tweens()) {
    build();
    competition_.setView(this);
    signInListener_ = game.ggs().onCompetitionSignIn().connect([this] { signedInWithGoogle(); });
}

CompetitionScreen::~CompetitionScreen() {
    game_.ggs().onCompetitionSignIn().disconnect(signInListener_);
    competition_.setView(nullptr);
}

std::string CompetitionScreen::prizeText(std::int64_t hints) {
    return std::to_string(hints) + (hints > 1 ? " hints" : " hint");
}

std::optional<std::string> CompetitionScreen::playerName() const {
    if (game_.ggs().playerName()) return game_.ggs().playerName();
    if (game_.testMode()) return std::string("VBK");
    return std::nullopt;
}

void CompetitionScreen::build() {
    frame_ = std::make_unique<PuzzleFrame>(*this, game_);
    backBtn_ =
        &adopt(std::make_unique<GameButton>(game_.art(), 56, 56, ButtonPalette::sky(), "back"));
    backBtn_->name = "backBtn";
    serverTime_ = &TextPart::make(*this, game_.fonts(), "txt_server_time",
                                  format(24, 0xFFE58A, px::TextAlign::Center));

    for (Period period : kPeriods) {
        const auto i = static_cast<std::size_t>(period);
        auto& button = make<px::DisplayObject>();
        button.name = kPeriodButtonNames[i];
        auto& look = button.make<px::DisplayObject>();
        look.name = "BG";
        auto& normal = look.make<px::Shape>();
        normal.name = "normal";
        normal.fillRoundRect({0, 0, kPeriodW, kPeriodH}, 12, px::Color::hex(0x5A86D8),
                             px::Color::hex(0x3A63B4));
        auto& selected = look.make<px::Shape>();
        selected.name = "selected";
        selected.fillRoundRect({0, 0, kPeriodW, kPeriodH}, 12, px::Color::hex(0xFFD54A),
                               px::Color::hex(0xE79A12));
        selected.visible = false;
        auto& caption = TextPart::make(button, game_.fonts(), "txt",
                                       format(19, 0xFFFFFF, px::TextAlign::Center));
        TextPart::field(caption).fieldWidth = kPeriodW;
        button.mouseChildren = false;
        periodButtons_[i] = &button;
    }

    rankings_ = &make<px::DisplayObject>();
    rankings_->name = "mc_rankings";
    auto& panel = rankings_->make<px::Shape>();
    panel.name = "panel";
    panel.fillRoundRect({0, 0, kListWidth, kTitleRowHeight + (kRankRows + 1) * kRowHeight + 8}, 14,
                        px::Color::hex(0x10224F, 150));
    titleRow_ = &rankings_->make<px::DisplayObject>();
    titleRow_->name = "mc_item_title";
    const std::array<std::tuple<const char*, double, double, px::TextAlign>, 3> columns = {{
        {"txt_name", kNameX, kNameW, px::TextAlign::Left},
        {"txt_score", kScoreX, kScoreW, px::TextAlign::Right},
        {"txt_prize", kPrizeX, kPrizeW, px::TextAlign::Right},
    }};
    for (const auto& [columnName, columnX, w, align] : columns) {
        auto& caption =
            TextPart::make(*titleRow_, game_.fonts(), columnName, format(17, 0xBFD3FF, align));
        TextPart::field(caption).fieldWidth = w;
        caption.x = columnX;
        caption.y = 6;
    }
    for (std::size_t i = 0; i <= kRankRows; ++i) {
        rows_.push_back(&makeRow(
            *rankings_, "mc_item" + std::to_string(i),
            kTitleRowHeight + static_cast<double>(i) * kRowHeight + (i == kRankRows ? 6 : 0)));
    }
    message_ = &rankings_->make<px::DisplayObject>();
    message_->name = "mc_item_error";
    auto& messageText = TextPart::make(*message_, game_.fonts(), "txt",
                                       format(24, 0xFFFFFF, px::TextAlign::Center));
    TextPart::field(messageText).fieldWidth = kListWidth;
    message_->y = kTitleRowHeight + 3 * kRowHeight;

    invitation_ = &TextPart::make(*this, game_.fonts(), "competition_msg",
                                  format(26, 0xFFFFFF, px::TextAlign::Center));
    TextPart::field(*invitation_).fieldWidth = 420;
    TextPart::field(*invitation_).wordWrap = true;

    auto makeButton = [this](const char* buttonName, double w, double h) -> px::DisplayObject& {
        auto& button = make<px::DisplayObject>();
        button.name = buttonName;
        auto& face = button.make<px::Shape>();
        face.name = "BG";
        face.fillRoundRect({0, 3, w, h}, h / 2, px::Color::hex(0xB86E0C));
        face.fillRoundRect({0, 0, w, h}, h / 2, px::Color::hex(0xFFD54A), px::Color::hex(0xF29A12));
        auto& caption = TextPart::make(button, game_.fonts(), "txt",
                                       format(26, 0x6B3E0A, px::TextAlign::Center));
        TextPart::field(caption).fieldWidth = w;
        button.mouseChildren = false;
        return button;
    };
    signIn_ = &makeButton("btn_signin", kPlayW, kPlayH);
    play_ = &makeButton("btn_play", kPlayW, kPlayH);
    txt1_ =
        &TextPart::make(*this, game_.fonts(), "txt1", format(18, 0xBFD3FF, px::TextAlign::Center));
    txt2_ =
        &TextPart::make(*this, game_.fonts(), "txt2", format(18, 0xFFFFFF, px::TextAlign::Center));
}

px::DisplayObject& CompetitionScreen::makeRow(px::DisplayObject& list, const std::string& rowName,
                                              double rowY) {
    auto& row = list.make<px::DisplayObject>();
    row.name = rowName;
    row.y = rowY;
    const std::array<std::tuple<const char*, double, double, px::TextAlign>, 3> columns = {{
        {"txt_name", kNameX, kNameW, px::TextAlign::Left},
        {"txt_score", kScoreX, kScoreW, px::TextAlign::Right},
        {"txt_prize", kPrizeX, kPrizeW, px::TextAlign::Right},
    }};
    for (const auto& [columnName, columnX, w, align] : columns) {
        auto& holder = row.make<px::DisplayObject>();
        holder.name = columnName;
        holder.x = columnX;
        holder.y = 5;
        auto& text = TextPart::make(holder, game_.fonts(), "txt", format(20, 0xFFFFFF, align));
        text.name = "txt_holder";
        TextPart::field(text).fieldWidth = w;
    }
    auto& claim = row.make<px::DisplayObject>();
    claim.name = "btn_reward";
    auto& face = claim.make<px::Shape>();
    face.fillRoundRect({0, 0, kClaimW, kClaimH}, kClaimH / 2, px::Color::hex(0x7BD84A),
                       px::Color::hex(0x3E9A1E));
    auto& label = TextPart::make(claim, game_.fonts(), "txt_prize",
                                 format(17, 0xFFFFFF, px::TextAlign::Center));
    TextPart::field(label).fieldWidth = kClaimW;
    label.y = 3;
    claim.x = kClaimX;
    claim.y = (kRowHeight - kClaimH) / 2;
    claim.mouseChildren = false;
    claim.visible = false;
    row.visible = false;
    return row;
}

void CompetitionScreen::setUpScreen() {
    layout();
}

void CompetitionScreen::layout() {
    frame_->layOutBars();
    px::DisplayObject& bottomBar = frame_->bottomBar();
    backBtn_->x = 10;
    backBtn_->y = std::floor((kTopBarHeight - 56) / 2);

    game_.applySnapText(*serverTime_, "Server time: 00:00:00");
    serverTime_->y = kTopBarHeight + 8;
    game_.applySnapText(*invitation_, "Sign in to compete with players from all over the world!");
    game_.applySnapText(*txt1_, "Solve as many puzzles as you can, as fast as you can!");
    game_.applySnapText(*txt2_, "Reach a score of 1500 in a day to win 1 hint.");
    game_.applySnapText(*signIn_->getChildByName("txt"), "Sign in");
    game_.applySnapText(*play_->getChildByName("txt"), "Start game (0/5)");
    for (px::DisplayObject* button : {signIn_, play_}) {
        px::DisplayObject& caption = *button->getChildByName("txt");
        caption.y = std::floor((kPlayH - caption.height()) / 2);
    }

    play_->y = bottomBar.y - 20 - kPlayH;
    txt2_->y = play_->y - 15 - txt2_->height();
    txt1_->y = txt2_->y - txt1_->height();
    signIn_->y = play_->y - 70 - kPlayH;  // 70 units of room above the play button
    invitation_->y = signIn_->y - 30 - invitation_->height();
    rankings_->y = serverTime_->y + serverTime_->height() + 12 + kPeriodH + 10;
    for (px::DisplayObject* part :
         {serverTime_, signIn_, invitation_, play_, txt1_, txt2_, rankings_}) {
        centerObject(*part, "x");
    }
    for (std::size_t i = 0; i < periodButtons_.size(); ++i) {
        periodButtons_[i]->x = rankings_->x + static_cast<double>(i) * kPeriodStep;
        periodButtons_[i]->y = rankings_->y - 10 - kPeriodH;
    }
    for (px::DisplayObject* part :
         {backBtn_, serverTime_, rankings_, signIn_, invitation_, txt1_, txt2_, play_}) {
        recordInitialPosition(*part);
    }
    for (px::DisplayObject* button : periodButtons_) recordInitialPosition(*button);
}

void CompetitionScreen::open() {
    attachOnTop();
    listen(*backBtn_, [this] {
        if (pressAllowed()) screens().replace(ScreenId::Main);
    });
    listen(*play_, [this] { onPlay(); });
    for (Period period : kPeriods) {
        listen(*periodButtons_[static_cast<std::size_t>(period)],
               [this, period] { onPeriod(period); });
    }
    listen(*signIn_, [this] {
        game_.sounds().playButtonSound();
        game_.ggs().signInCompetition();
    });
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        listen(*rows_[i]->getChildByName("btn_reward"), [this, i] { onClaim(i); });
    }
    game_.analytics().screenView("CompetitionScreen");
    game_.basicInfoAtTop();
    showForPlayer();
}

void CompetitionScreen::showForPlayer() {
    const std::optional<std::string> signedIn = playerName();
    showView(signedIn.has_value());
    if (!signedIn) {
        game_.ggs().signInCompetition();
        return;
    }
    if (!competition_.session().initialised()) {
        competition_.initialise(*signedIn);
        for (Period period : kPeriods) {
            px::DisplayObject& caption =
                *periodButtons_[static_cast<std::size_t>(period)]->getChildByName("txt");
            game_.applySnapText(caption, kPeriodCaptions[static_cast<std::size_t>(period)]);
            caption.y = std::floor((kPeriodH - caption.height()) / 2);
        }
        game_.applySnapText(*titleRow_->getChildByName("txt_name"), "Player");
        game_.applySnapText(*titleRow_->getChildByName("txt_score"), "Score");
        game_.applySnapText(*titleRow_->getChildByName("txt_prize"), "Prize");
        game_.applySnapText(*txt2_,
                            "Reach a score of " +
                                std::to_string(competition_.settings().dailyPointsRequired) +
                                " in a day to win 1 hint.");
        centerObject(*txt2_, "x");
        recordInitialPosition(*txt2_);
        showListMessage(CompetitionSession::kLoading, false);
    }
    gamesCountChanged();
    if (competition_.competitionXML()) competition_.session().getDateFromServer();
    animateItems();
}

void CompetitionScreen::showView(bool signedIn) {
    signIn_->visible = invitation_->visible = !signedIn;
    for (px::DisplayObject* part : periodButtons_) part->visible = signedIn;
    rankings_->visible = serverTime_->visible = play_->visible = signedIn;
    // The sign-in view has no entrance: everything it shows stands at rest.
    if (!signedIn) {
        for (px::DisplayObject* part : {backBtn_, signIn_, invitation_, txt1_, txt2_}) {
            tweens().killTweensOf(*part);
            const Place p = initial(*part);
            part->x = p.x;
            part->y = p.y;
            part->alpha = 1;
        }
    }
}

void CompetitionScreen::animateItems() {
    game_.applySnapText(*serverTime_, "");
    setAnimating(true);
    px::TaskScope& tw = tasks();
    auto enter = [&](px::DisplayObject& part, double dx, double dy, double delay, bool fade,
                     std::function<void()> done = {}) {
        tweens().killTweensOf(part);
        const Place p = initial(part);
        part.x = p.x + dx;
        part.y = p.y + dy;
        if (fade) part.alpha = 0;
        tw.to(part, 0.5, {.x = p.x, .y = p.y, .alpha = 1},
              {.delay = delay, .ease = px::Ease::EaseOutBack, .onComplete = std::move(done)});
    };
    enter(*backBtn_, -60, 0, 0.2, false);
    for (px::DisplayObject* button : periodButtons_) enter(*button, 0, -40, 0.3, true);
    for (px::DisplayObject* part : {txt1_, txt2_, play_}) enter(*part, 0, 40, 0.4, true);
    for (px::DisplayObject* part : {signIn_, invitation_}) enter(*part, 0, -40, 0.4, true);
    enter(*serverTime_, 0, -40, 0.4, true, [this] { setAnimating(false); });
}

void CompetitionScreen::listEntrance() {
    tweens().killTweensOf(*rankings_);
    const Place p = initial(*rankings_);
    rankings_->x = p.x;
    rankings_->y = p.y + 40;
    rankings_->alpha = 0;
    tasks().to(*rankings_, 0.5, {.y = p.y, .alpha = 1}, {.delay = 0.1});
}

void CompetitionScreen::close() {
    clockTasks_.cancelAll();
    Screen::close();
}

void CompetitionScreen::backKey() {
    if (stage()) stage()->tap(*backBtn_);
}

void CompetitionScreen::signedInWithGoogle() {
    game_.analytics().event("Competition", "Google Signed In");
    if (isOpen()) {
        showForPlayer();
    } else {
        screens().replace(ScreenId::Competition);
    }
}

void CompetitionScreen::showListMessage(const std::string& text, bool withEntrance) {
    for (px::DisplayObject* row : rows_) row->visible = false;
    message_->visible = true;
    game_.applySnapText(*message_->getChildByName("txt"), text);
    if (withEntrance) listEntrance();
}

void CompetitionScreen::periodChosen(Period period) {
    for (Period each : kPeriods) {
        px::DisplayObject& look =
            *periodButtons_[static_cast<std::size_t>(each)]->getChildByName("BG");
        look.getChildByName("normal")->visible = each != period;
        look.getChildByName("selected")->visible = each == period;
    }
}

void CompetitionScreen::gamesCountChanged() {
    game_.applySnapText(*play_->getChildByName("txt"),
                        "Start game (" +
                            std::to_string(competition_.session().record().gamesPlayedToday()) +
                            "/" + std::to_string(competition_.settings().maxGamesPerDay) + ")");
}

void CompetitionScreen::restartClock() {
    clockTasks_.cancelAll();
    if (isOpen()) clockTasks_.after(1.0, [this] { onClockTick(); });
}

void CompetitionScreen::onClockTick() {
    CompetitionSession& session = competition_.session();
    session.advanceClock();
    if (session.clock()) {
        game_.applySnapText(*serverTime_, "Server time: " + formatHours(*session.clock()));
        centerObject(*serverTime_, "x");
    }
    clockTasks_.after(1.0, [this] { onClockTick(); });
}

void CompetitionScreen::setRowTexts(px::DisplayObject& row, const std::string& rowName,
                                    const std::string& score, const std::string& prize,
                                    bool highlight) {
    const std::array<std::pair<const char*, const std::string*>, 3> texts = {
        {{"txt_name", &rowName}, {"txt_score", &score}, {"txt_prize", &prize}}};
    for (const auto& [part, text] : texts) {
        game_.applySnapText(*row.getChildByName(part)->getChildByName("txt_holder"),
                            highlight ? highlighted(*text) : *text);
    }
}

bool CompetitionScreen::dailyTargetReached() const {
    const CompetitionRecord& record = competition_.session().record();
    return !record.awarded2(Period::CurrentDate) &&
           record.total(Period::CurrentDate) >= competition_.settings().dailyPointsRequired;
}

void CompetitionScreen::showRankings(const std::vector<RankingEntry>& entries,
                                     const std::string& replyAction) {
    CompetitionSession& session = competition_.session();
    const Period chosen = session.action();
    const CompetitionRecord& record = session.record();
    message_->visible = false;
    bool ownShown = false;
    auto showClaim = [&](std::size_t i, const std::string& label) {
        px::DisplayObject& claim = *rows_[i]->getChildByName("btn_reward");
        game_.applySnapText(*claim.getChildByName("txt_prize"), label);
        claim.visible = true;
        claimPeriods_[i] = chosen;
    };
    for (std::size_t i = 0; i < kRankRows; ++i) {
        px::DisplayObject& row = *rows_[i];
        row.visible = false;
        row.getChildByName("btn_reward")->visible = false;
        claimPeriods_[i].reset();
        if (i >= entries.size()) continue;
        const RankingEntry& entry = entries[i];
        row.visible = true;
        const std::string prize = prizeText(competition_.settings().prize(i, isMonth(chosen)));
        const bool own = entry.id == session.player().id;
        setRowTexts(row, std::to_string(i + 1) + ". " + entry.name, entry.total, prize, own);
        if (!own) continue;
        ownShown = true;
        if (chosen == Period::PreviousMonth || chosen == Period::PreviousDate) {
            if (!record.awarded(chosen)) showClaim(i, prize);
        } else if (chosen == Period::CurrentDate && dailyTargetReached()) {
            showClaim(i, prizeText(1));
        }
    }
    px::DisplayObject& ownRow = *rows_[kRankRows];
    ownRow.getChildByName("btn_reward")->visible = false;
    claimPeriods_[kRankRows].reset();
    if (entries.empty()) showListMessage(CompetitionSession::kNoRankings, false);
    ownRow.visible = false;
    if (!ownShown) {
        const std::string periodPart =
            replyAction.starts_with("receive_") ? replyAction.substr(8) : replyAction;
        const std::optional<Period> replyPeriod = periodNamed(periodPart);
        const std::string score = replyPeriod ? record.totalText(*replyPeriod) : "0";
        if (score != "0") {
            ownRow.visible = true;
            setRowTexts(ownRow, "     " + session.player().name, score, "0 hints", true);
            if (chosen == Period::CurrentDate && dailyTargetReached()) {
                showClaim(kRankRows, prizeText(1));
            }
        }
    }
    listEntrance();
}

void CompetitionScreen::onPeriod(Period period) {
    if (!pressAllowed()) return;
    competition_.session().getRankings(period);
}

void CompetitionScreen::onPlay() {
    if (!pressAllowed()) return;
    CompetitionSession& session = competition_.session();
    if (!session.rankingsLoaded()) {
        game_.notification().animateIn(CompetitionSession::kConnectionError);
        return;
    }
    const std::int64_t limit = competition_.settings().maxGamesPerDay;
    if (session.record().gamesPlayedToday() >= limit) {
        game_.notification().animateIn("Max " + std::to_string(limit) + " games per day!");
        return;
    }
    if (!competition_.drawGame()) return;
    session.countGameStarted();
    screens().replace(ScreenId::CompetitionGame);
}

void CompetitionScreen::onClaim(std::size_t row) {
    game_.sounds().playButtonSound();
    px::DisplayObject& claim = *rows_.at(row)->getChildByName("btn_reward");
    const std::optional<Period> period = claimPeriods_.at(row);
    auto* label =
        dynamic_cast<px::TextField*>(claim.getChildByName("txt_prize")->getChildByName("txt"));
    const std::string text = label ? label->text() : std::string();
    const std::optional<double> number = StoredNumber::parse(text.substr(0, text.find(' ')));
    if (!number || *number < 1 || !period || !claim.visible) return;
    const auto reward = static_cast<std::int64_t>(*number);
    claim.visible = false;
    claimPeriods_.at(row).reset();
    game_.progress().addHints(reward);
    CompetitionRecord& record = competition_.session().record();
    record.markClaimed(*period);
    const std::string amount = std::to_string(reward);
    const char* code = *period == Period::PreviousMonth  ? "PM"
                       : *period == Period::PreviousDate ? "PD"
                                                         : "CD";
    game_.analytics().event("Competition", std::string("Reward ") + code + " (" + amount + ")");
    game_.recordOnServer(RecordFields{.action = std::string("HINT_") + code + "_" + amount});
    game_.notification().animateIn(
        reward == 1 ? std::string("You received 1 hint.") : "You received " + amount + " hints.",
        0.1);
    game_.saveXML();
}

}  // namespace pondrix
