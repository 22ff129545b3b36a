/*
 * Shows six rows whose index decides everything about them: the look from kItems, the place in the
 * panel and the action in onItemClicked. buildContent lays the rows out without the switch values;
 * open fills those in from the progress and refreshes the link labels. A click on a switch changes
 * the progress first, saves it and then reads the value back into the row, so the text shown is
 * the one stored. The links hand their work to the hint rewards.
 */
#include "menus/SettingsScreen.h"

#include <string>

#include "engine/Shape.h"
#include "engine/TextField.h"
#include "menus/MainButtonTint.h"
#include "menus/PanelArt.h"
#include "services/LocalNotifications.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/GoogleAnalytics.h"
#include "shell/HintRewards.h"

namespace pondrix {

namespace {

constexpr double kRowHeight = 78;
constexpr double kRowsTop = PanelArt::kTitleHeight + 18;

// A row with a subtitle gets the texts txt1 and txt3, one without gets txt1 and txt2. The
// functions that change the texts later rely on these names.
struct ItemLook {
    const char* label;
    const char* subtitle;  // none for the switches, which show their value instead
    const char* icon;
};
// The order is tied to the cases of onItemClicked and to the row numbers in checkSounds,
// checkNotifications and initButtons. Moving an entry means changing those too.
constexpr ItemLook kItems[SettingsScreen::kRows] = {
    {"Sounds", nullptr, "sound_on"},
    {"Notifications", nullptr, "bell"},
    {"Contact Us", "We reply to all emails.", "mail"},
    {"Like us on Facebook", "You will receive 3 credits.", "thumb"},
    {"Share this game", "You will receive 3 credits.", "share"},
    {"Rate this game", "Give 5 stars if you like it. :)", "star"},
};

// The row must have a part of this name: asking a link row for txt2 or a switch row for txt3 finds
// none to dereference.
px::DisplayObject& part(MainButtonTint& row, const char* name) {
    return *row.getChildByName(name);
}

}  // namespace

SettingsScreen::SettingsScreen(GameContext& game) : OverlayScreen(game) {}

void SettingsScreen::buildContent() {
    constexpr double w = PanelArt::kWidth;
    px::DisplayObject& c = container();
    // Six rows of 78 take 468 units, and 22 more are left below the last one.
    PanelArt::panel(c, w, kRowsTop + kRows * kRowHeight + 22);
    PanelArt::setText(game_, PanelArt::title(c, game_, w), "Settings");
    PanelArt::closeButton(c, game_, w);
    for (int i = 0; i < kRows; ++i) {
        const ItemLook& look = kItems[i];
        MainButtonTint& row = PanelArt::row(c, "item" + std::to_string(i), w, kRowHeight);
        row.y = kRowsTop + i * kRowHeight;
        PanelArt::icon(row, game_, look.icon, {54, kRowHeight / 2}, 52);
        if (look.subtitle) {
            PanelArt::text(row, game_, "txt1", look.label, 22, PanelArt::kInk, {96, 12}, 300);
            PanelArt::text(row, game_, "txt3", look.subtitle, 15, PanelArt::kSoftInk, {96, 44}, 300,
                           false);
        } else {
            PanelArt::text(row, game_, "txt1", look.label, 22, PanelArt::kInk, {96, 25}, 220);
            // The value starts empty and is filled by open. It is aligned right, so ON and OFF end
            // at the same edge.
            auto& value =
                PanelArt::text(row, game_, "txt2", "", 22, MenuArt::kLeaf.rim, {w - 124, 25}, 96);
            auto& field = MenuArt::field(value);
            field.format.align = px::TextAlign::Right;
            field.invalidate();
        }
        // The last row gets no dividing line, as nothing follows it.
        if (i + 1 < kRows) {
            auto& line = row.make<px::Shape>();
            line.name = "line";
            line.fillRect({24, kRowHeight - 1, w - 48, 2}, px::Color::hex(0xE6C98A));
        }
        items_[static_cast<std::size_t>(i)] = &row;
    }
}

void SettingsScreen::open() {
    // Raised before the panel opens, so that onItemClicked refuses clicks for as long as the flag
    // stays set.
    setAnimating(true);
    OverlayScreen::open();
    // The index is captured by value, since the loop variable is gone by the time a click comes.
    for (int i = 0; i < kRows; ++i) listen(item(i), [this, i] { onItemClicked(i); });
    checkSounds();
    checkNotifications();
    initButtons();
    game_.analytics().screenView("SettingsScreen");
}

// Clicks during the panel's animation are dropped, not kept for later. The default case serves row
// 5, the rating.
void SettingsScreen::onItemClicked(int i) {
    if (animating()) return;
    HintRewards& rewards = game_.rewards();
    switch (i) {
        case 0:
            changeSound();
            break;
        case 1:
            changeNotifications();
            break;
        case 2:
            rewards.sendEmail();
            break;
        case 3:
            rewards.openFacebookPage();
            // The labels depend on progress flags, so they are read again after the action to show
            // a change at once.
            initButtons();
            break;
        case 4:
            rewards.genericShare();
            initButtons();
            break;
        default:
            rewards.rateApp();
            break;
    }
    // After the action, so that switching sounds on is heard and switching them off is not.
    game_.sounds().playButtonSound();
}

// The value returned by the toggle is used as the tail of the event's text, as in "Sound OFF".
void SettingsScreen::changeSound() {
    const std::string value = game_.progress().toggleSwitch(ProgressDocument::Switch::Sounds);
    game_.analytics().event("UI", "Sound " + value);
    game_.saveXML();
    checkSounds();
}

// The value is the state after the toggle: "OFF" means that notifications have just been switched
// off, and those already scheduled are then cancelled.
void SettingsScreen::changeNotifications() {
    const std::string value =
        game_.progress().toggleSwitch(ProgressDocument::Switch::Notifications);
    // Switching on schedules nothing now: the next set-up of the notifications does.
    if (value == "OFF") game_.localNotifications().cancelAllLocalNotifications();
    game_.saveXML();
    // The notifications switch reports under the sound switch's action text.
    game_.analytics().event("UI", "Sound " + value);
    checkNotifications();
}

void SettingsScreen::checkSounds() {
    PanelArt::setText(game_, part(item(0), "txt2"), game_.progress().field("sounds"));
}

void SettingsScreen::checkNotifications() {
    PanelArt::setText(game_, part(item(1), "txt2"), game_.progress().field("notifications"));
}

// Row 3 changes both its label and its subtitle once the Facebook flag is set. Row 4 keeps its
// label and changes the subtitle alone. Both texts are written in either case, so the rows follow
// the flags whatever they showed before.
void SettingsScreen::initButtons() {
    const ProgressDocument& p = game_.progress();
    const bool liked = p.flag(ProgressDocument::Flag::FacebookClicked);
    PanelArt::setText(game_, part(item(3), "txt1"),
                      liked ? "Visit our Facebook page" : "Like us on Facebook");
    PanelArt::setText(game_, part(item(3), "txt3"),
                      liked ? "Read latest news and updates." : "You will receive 3 credits.");
    PanelArt::setText(game_, part(item(4), "txt3"),
                      p.flag(ProgressDocument::Flag::Shared) ? "Invite your friends to play."
                                                             : "You will receive 3 credits.");
}

}  // namespace pondrix
