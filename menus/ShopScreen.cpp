/*
 * Lists the free ways to earn hints as rows whose alpha and visibility carry their state: a row
 * below alpha 1 is used up or unavailable, and pressed refuses it. buildContent makes all four
 * rows, and populateShop decides at each opening which are shown and which are dimmed. Whenever
 * the last visible row changes, cutFooterAt fits the band and the panel to it. The constructor's
 * listeners keep the title and the video row current between openings.
 */
#include "menus/ShopScreen.h"

#include <string>

#include "engine/Shape.h"
#include "menus/MainButtonTint.h"
#include "menus/PanelArt.h"
#include "shell/DailyReward.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/HintRewards.h"

namespace pondrix {

namespace {

constexpr double kRowHeight = 92;
constexpr double kRowsTop = PanelArt::kTitleHeight + 24;
constexpr double kBottomMargin = 24;

struct RowText {
    const char* name;
    const char* amount;
    const char* description;
    const char* icon;
};
// Indexed by Row, so the entries must keep the order of that enum.
constexpr RowText kRows[] = {
    {"video", "1 Hint", "Watch a video (1 per day)", "video"},
    {"facebook", "3 Hints", "Like us on Facebook", "thumb"},
    {"share", "3 Hints", "Share this game", "share"},
    {"rate", "3 Hints", "Rate this game", "star"},
};

}  // namespace

// The listeners are connected before the panel's parts exist, so both callbacks check for null
// before they touch a part.
ShopScreen::ShopScreen(GameContext& game) : OverlayScreen(game) {
    titleListener_ = game_.rewards().onTitleChanged().connect([this] { setTitle(); });
    videoListener_ = game_.rewards().onVideoRewarded().connect([this] {
        if (rows_[Video]) rows_[Video]->alpha = 0.5;
    });
}

// Both callbacks hold this, and the rewards outlive the screen, so they must be disconnected here.
ShopScreen::~ShopScreen() {
    game_.rewards().onTitleChanged().disconnect(titleListener_);
    game_.rewards().onVideoRewarded().disconnect(videoListener_);
}

void ShopScreen::buildContent() {
    constexpr double w = PanelArt::kWidth;
    px::DisplayObject& c = container();
    // Room for three rows, not four, because the rate row and the Facebook row share one place.
    panel_ = &PanelArt::panel(c, w, kRowsTop + 3 * kRowHeight + kBottomMargin);
    footer_ = &c.make<px::Shape>();
    footer_->name = "footer";
    title_ = &PanelArt::title(c, game_, w);
    PanelArt::closeButton(c, game_, w);
    for (int i = 0; i < 4; ++i) {
        const RowText& t = kRows[i];
        MainButtonTint& r = PanelArt::row(c, t.name, w, kRowHeight);
        // With rows of 92, Facebook and rate both stand 92 below kRowsTop and share stands 184
        // below it. The two in one place must not be visible together.
        r.x = 0;
        // The rate row stands in the Facebook row's place.
        r.y = kRowsTop + (i == Rate ? Facebook : i) * kRowHeight;
        PanelArt::icon(r, game_, t.icon, {58, kRowHeight / 2}, 60);
        PanelArt::text(r, game_, "txt1", t.amount, 26, PanelArt::kInk, {100, 16}, 200);
        PanelArt::text(r, game_, "txt3", t.description, 15, PanelArt::kSoftInk, {100, 54}, 210,
                       false);
        auto& price =
            PanelArt::button(r, game_, "txt2", "FREE", {w - 116, 25, 94, 42}, MenuArt::kLeaf);
        // The FREE button takes no touches of its own; the press is listened for on the whole row.
        MenuArt::untouchable(price);
        // The share and rate rows go without a line, since each is the last row whenever it is
        // shown.
        if (i == Video || i == Facebook) {
            auto& line = r.make<px::Shape>();
            line.name = "line";
            line.fillRect({24, kRowHeight - 1, w - 48, 2}, px::Color::hex(0xE6C98A));
        }
        rows_[static_cast<std::size_t>(i)] = &r;
    }
    rows_[Rate]->visible = false;
    cutFooterAt(*rows_[Share]);
}

void ShopScreen::open() {
    setAnimating(true);
    OverlayScreen::open();
    // The rows are filled again at each opening, because the day, the flags and the video's
    // readiness may have changed since the last one.
    populateShop();
    for (int i = 0; i < 4; ++i)
        listen(*rows_[static_cast<std::size_t>(i)], [this, i] { pressed(static_cast<Row>(i)); });
    game_.analytics().screenView("ShopScreen");
}

// A grant can come before the panel is built, when there is no title to write to. populateShop
// sets the text later in that case.
void ShopScreen::setTitle() {
    if (title_) PanelArt::setText(game_, *title_, game_.rewards().hintsTitle());
}

// With the share row last, bottom is kRowsTop + 184 + 92 = kRowsTop + 276. The band is then 292
// high, reaching 8 units beyond the rows at both ends, and the panel ends 24 below the rows.
void ShopScreen::cutFooterAt(const px::DisplayObject& lastRow) {
    // The band behind the rows ends at the bottom of the last row shown; the panel follows.
    const double bottom = lastRow.y + kRowHeight;
    footer_->clear();
    footer_->fillRoundRect({14, kRowsTop - 8, PanelArt::kWidth - 28, bottom - kRowsTop + 16}, 18,
                           px::Color::hex(0xFFFFFF, 200));
    footer_->strokeRoundRect({14, kRowsTop - 8, PanelArt::kWidth - 28, bottom - kRowsTop + 16}, 18,
                             2, px::Color::hex(0xF0D9A6));
    PanelArt::resize(*panel_, PanelArt::kWidth, bottom + kBottomMargin);
}

// The usual three-row layout is restored first and then cut down if both once-only rows are used,
// so the result doesn't depend on what the last opening showed.
void ShopScreen::populateShop() {
    const ProgressDocument& progress = game_.progress();
    HintRewards& rewards = game_.rewards();
    setTitle();
    // Undoes the "Unavailable" text that an earlier opening may have left.
    PanelArt::setText(game_, *rows_[Video]->getChildByName("txt3"), kRows[Video].description);
    const bool facebookUsed = progress.flag(ProgressDocument::Flag::FacebookClicked);
    const bool shareUsed = progress.flag(ProgressDocument::Flag::Shared);
    // Once-only rows are only ever dimmed, by their flag here or by a press.
    if (facebookUsed) rows_[Facebook]->alpha = 0.5;
    if (shareUsed) rows_[Share]->alpha = 0.5;
    rows_[Rate]->visible = false;
    rows_[Facebook]->visible = rows_[Share]->visible = true;
    cutFooterAt(*rows_[Share]);
    if (facebookUsed && shareUsed) {
        rows_[Facebook]->visible = rows_[Share]->visible = false;
        cutFooterAt(*rows_[Video]);
        // Rating is offered last: not rated yet, an iq of at least 11 and the reward switched on.
        // Otherwise the video row stands alone.
        if (!progress.flag(ProgressDocument::Flag::Rated) && progress.iq() > 10 &&
            rewards.rewardOnRate()) {
            rows_[Rate]->visible = true;
            cutFooterAt(*rows_[Rate]);
        }
    }
    MainButtonTint& video = *rows_[Video];
    // The day's reward is checked before readiness, so a video that is ready still stays dimmed
    // once today's has been rewarded.
    if (progress.videoRewardedOn(DailyReward::dateKey(game_.loop().wallClockMs()))) {
        video.alpha = 0.5;
    } else if (rewards.isRewardedAvailable()) {
        video.alpha = 1;
    } else {
        PanelArt::setText(game_, *video.getChildByName("txt3"), "Watch a video (Unavailable)");
        video.alpha = 0.5;
    }
}

// The dimmed look doubles as the lock against a second press, so a row must not be given an alpha
// below 1 for decoration alone.
void ShopScreen::pressed(Row which) {
    if (animating()) return;
    MainButtonTint& r = *rows_[which];
    if (r.alpha < 1 || !r.visible) return;
    HintRewards& rewards = game_.rewards();
    switch (which) {
        case Video:
            // Within this class only populateShop sets the alpha back to 1, when it finds a video
            // ready and none rewarded today.
            r.alpha = 0.5;
            rewards.showRewardedVideo();
            break;
        case Facebook:
            r.alpha = 0.5;
            rewards.openFacebookPage();
            break;
        case Share:
            rewards.genericShare();
            r.alpha = 0.5;
            break;
        case Rate:
            rewards.rateReward();
            r.alpha = 0.5;
            break;
    }
    // Reached by accepted presses alone; a refused one returns above without a sound.
    game_.sounds().playButtonSound();
}

}  // namespace pondrix
