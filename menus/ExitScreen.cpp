/*
 * Builds a panel that asks whether to leave the game, with an optional invitation to rate above
 * the question and three promoted games below it. buildContent draws everything in the full layout
 * and records the places and height of the parts that can change. open then lets checkIfRated
 * shrink the layout if the invitation is not wanted, and attaches the listeners. The shrinking
 * works from the recorded values, so repeating it at later openings gives the same result.
 */
#include "menus/ExitScreen.h"

#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/UrlOpener.h"
#include "menus/PanelArt.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/HintRewards.h"

namespace pondrix {

namespace {

constexpr double kW = PanelArt::kWidth;
constexpr double kBandTop = PanelArt::kTitleHeight + 8;
constexpr double kInviteHeight = 120;  // BG1, behind the rating invitation
constexpr double kQuestionTop = kBandTop + kInviteHeight + 14;
constexpr double kPromoteTop = kQuestionTop + 150;
// Measured from kBandTop, the question starts at 134, the promotions at 284 and the band ends at
// 356. Without the invitation's 120 these become 14, 164 and 236.
constexpr double kBandBottom = kPromoteTop + 72;
constexpr double kCapHeight = 26;  // BG3, the panel's rounded foot

// The parts that rise by BG1's height when the rating invitation goes.
constexpr const char* kMoved[] = {"footer/BG3", "txt1",     "btn_yes",  "btn_no",
                                  "txt2",       "promote1", "promote2", "promote3"};

// The field is given the full width w and centres its text inside it, so x is the left edge of
// that span and not the middle of the text.
px::DisplayObject& centredText(px::DisplayObject& parent, GameContext& game, const char* name,
                               const char* text, double size, double x, double y, double w) {
    auto& box = MenuArt::textBox(parent, game.fonts(), name, size, PanelArt::kInk);
    px::TextField& f = MenuArt::field(box);
    f.format.align = px::TextAlign::Center;
    f.fieldWidth = w;
    f.invalidate();
    f.setHtmlText(text);
    box.x = x;
    box.y = y;
    return box;
}

}  // namespace

// Built on first use and kept for the whole run. The listeners made in open hold references to its
// entries, so the list must not change afterwards.
const std::vector<ExitScreen::Promotion>& ExitScreen::promotions() {
    static const std::vector<Promotion> all = {
        {"promote1", "Vocabrix", &ServiceSettings::vocabrixLink, "Vocabrix clicked"},
        {"promote2", "Runeway", &ServiceSettings::runewayLink, "Runeway"},
        {"promote3", "Termora", &ServiceSettings::termoraLink, "Termora clicked"},
    };
    return all;
}

ExitScreen::ExitScreen(GameContext& game) : OverlayScreen(game) {}

// Takes a child's name or a path such as "footer/BG1". The result is dereferenced unchecked, so
// the name must be one that buildContent has made.
px::DisplayObject& ExitScreen::part(const char* partName) {
    return *container().findPath(partName);
}

void ExitScreen::buildContent() {
    px::DisplayObject& c = container();
    // The panel's head; the band below it is drawn in three parts so that it can shrink.
    PanelArt::panel(c, kW, PanelArt::kTitleHeight + 40);
    // Drawn from the bottom up: the foot BG3, then BG2 over its upper edge, then BG1 over BG2.
    // Hiding BG1 therefore uncovers plain band, not a gap.
    auto& footer = c.make<px::DisplayObject>();
    footer.name = "footer";
    auto& bg3 = footer.make<px::Shape>();
    bg3.name = "BG3";
    // The foot's shapes start 30 above its own y, which puts their rounded upper corners beneath
    // BG2; only the lower corners show.
    bg3.fillRoundRect({0, -30, kW, 30 + kCapHeight + 8}, 30, px::Color::hex(0x0A1430, 120));
    bg3.fillRoundRect({0, -30, kW, 30 + kCapHeight}, 30, px::Color::hex(0xC47A12));
    bg3.fillRoundRect({5, -30, kW - 10, 30 + kCapHeight - 5}, 26, px::Color::hex(0xFFF1CC));
    bg3.y = kBandBottom;
    auto& bg2 = footer.make<px::Shape>();
    bg2.name = "BG2";
    bg2.fillRect({0, 0, kW, kBandBottom - kBandTop}, px::Color::hex(0xC47A12));
    bg2.fillRect({5, 0, kW - 10, kBandBottom - kBandTop}, px::Color::hex(0xFFFDF4),
                 px::Color::hex(0xFFF1CC));
    bg2.y = kBandTop;
    auto& bg1 = footer.make<px::Shape>();
    bg1.name = "BG1";
    bg1.fillRect({5, 0, kW - 10, kInviteHeight}, px::Color::hex(0xFFE9A8),
                 px::Color::hex(0xFFD766));
    bg1.fillRect({5, kInviteHeight - 3, kW - 10, 3}, px::Color::hex(0xE6C98A));
    bg1.y = kBandTop;
    MenuArt::untouchable(footer);

    PanelArt::setText(game_, PanelArt::title(c, game_, kW), "");
    PanelArt::closeButton(c, game_, kW);

    // The rating invitation.
    auto& smiley = c.make<px::Shape>();
    smiley.name = "mc_smiley";
    smiley.fillEllipse({0, 0}, 34, 34, px::Color::hex(0xC47A12));
    smiley.fillEllipse({0, 0}, 30, 30, px::Color::hex(0xFFE97A), px::Color::hex(0xF7B928));
    smiley.fillEllipse({-11, -8}, 4.5, 6, PanelArt::kInk);
    smiley.fillEllipse({11, -8}, 4.5, 6, PanelArt::kInk);
    smiley.fillPolygon({{-16, 6}, {16, 6}, {10, 17}, {0, 21}, {-10, 17}}, PanelArt::kInk);
    smiley.x = 58;
    smiley.y = kBandTop + kInviteHeight / 2;
    centredText(c, game_, "txt0", "Enjoying Pondrix?<br>Give us five stars!", 20, 104,
                kBandTop + 14, 300);
    PanelArt::button(c, game_, "btn_rate", "RATE", {174, kBandTop + 64, 160, 44}, MenuArt::kAmber);

    centredText(c, game_, "txt1", "Do you really want to leave?", 24, 20, kQuestionTop, kW - 40);
    // Two buttons with 20 units at the left, between them and at the right: 20 + half + 20 + half
    // + 20 = kW.
    const double half = (kW - 60) / 2;
    PanelArt::button(c, game_, "btn_yes", "YES", {20, kQuestionTop + 46, half, 54},
                     MenuArt::kAmber);
    PanelArt::button(c, game_, "btn_no", "NO", {40 + half, kQuestionTop + 46, half, 54},
                     MenuArt::kLeaf);
    centredText(c, game_, "txt2", "More games from us", 18, 20, kPromoteTop - 34, kW - 40);
    // Three buttons with four spaces of 20 fill the width, so button i starts at 20 + i * (pw +
    // 20).
    const double pw = (kW - 80) / 3;
    for (std::size_t i = 0; i < promotions().size(); ++i) {
        const Promotion& p = promotions()[i];
        auto& b = PanelArt::button(c, game_, p.button, p.game,
                                   {20 + static_cast<double>(i) * (pw + 20), kPromoteTop, pw, 50},
                                   MenuArt::kSlate);
        // Renamed because the snapshot loop below looks the label up as "txt".
        b.getChildByName("label")->name = "txt";
    }
    // The drawn texts are only snapshotted; the places checkIfRated moves from are kept.
    for (const char* partName : {"txt0", "txt1", "txt2"}) game_.applySnapText(part(partName));
    for (const Promotion& p : promotions())
        game_.applySnapText(*part(p.button).getChildByName("txt"));
    for (const char* partName : kMoved) recordInitialPosition(part(partName));
    // Kept from the full layout, because checkIfRated changes the height of BG2 itself.
    bg2Height_ = bg2.height();
}

void ExitScreen::open() {
    OverlayScreen::open();
    // Runs at each opening, so a rating given or an IQ changed since the last one is taken into
    // account.
    checkIfRated();
    HintRewards& rewards = game_.rewards();
    // Rating is taken even while the panel moves; the panel stays open.
    listen(part("btn_rate"), [this, &rewards] {
        game_.sounds().playButtonSound();
        rewards.rateAppExitScreen();
    });
    listen(part("btn_yes"), [this] {
        if (pressAllowed()) game_.exit();
    });
    listen(part("btn_no"), [this] {
        if (pressAllowed()) startExit();
    });
    for (const Promotion& p : promotions()) {
        // p refers to an entry of the static list, so it is still valid when the button is
        // pressed.
        listen(part(p.button), [this, &p] {
            if (!pressAllowed()) return;
            game_.analytics().event("Cross Promotion", p.analytics);
            // p.link is a pointer to a member, so the address is read from the settings at the
            // moment of the press.
            game_.urls().open(game_.options().services.*p.link);
        });
    }
    game_.analytics().screenView("ExitScreen");
}

void ExitScreen::checkIfRated() {
    const ProgressDocument& progress = game_.progress();
    // The invitation stays only for an unrated game with an IQ of at least 4: 4.0 returns here,
    // 3.9 goes on. Returning changes nothing, so a panel that has already shrunk keeps its compact
    // layout.
    if (!progress.flag(ProgressDocument::Flag::Rated) && progress.iq() >= 4) return;
    px::DisplayObject& bg1 = part("footer/BG1");
    const double lift = kInviteHeight;  // BG1's height
    for (const char* partName : {"txt0", "mc_smiley", "btn_rate"}) part(partName).visible = false;
    bg1.visible = false;
    // BG2 keeps its top edge and loses height, from 356 to 236, while the parts below move up by
    // the same 120 to meet its new end.
    part("footer/BG2").setHeight(bg2Height_ - lift);
    for (const char* partName : kMoved) {
        px::DisplayObject& o = part(partName);
        // Counted from the recorded place, not the current one, or each opening would lift the
        // parts by another 120.
        o.y = initial(o).y - lift;
    }
}

}  // namespace pondrix
