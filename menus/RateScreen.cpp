/*
 * Runs a three-step dialogue inside one panel. buildContent makes the parts of all the steps at
 * once, and showScreen then hides those that don't belong to the current step. The question leads
 * to step 3 on yes and to step 2 on no; there the one button hands its action to the hint rewards
 * and starts the exit. The names given to the parts in buildContent must match those in kSteps,
 * since parts are found by name.
 */
#include "menus/RateScreen.h"

#include "engine/TextField.h"
#include "engine/VectorImage.h"
#include "menus/PanelArt.h"
#include "shell/GameContext.h"
#include "shell/GoogleAnalytics.h"
#include "shell/HintRewards.h"

namespace pondrix {

namespace {

constexpr double kBodyTop = PanelArt::kTitleHeight + 30;
constexpr double kButtonsTop = kBodyTop + 116;
constexpr double kHeight = kButtonsTop + 84;

// The parts shown in each step; the others are hidden.
struct StepParts {
    // The second button is null in a step that has one button.
    const char* message;
    const char* buttons[2];
    bool stars;
};
// Step n is entry n - 1, so the order here fixes the step numbers.
constexpr StepParts kSteps[] = {
    {"txt1", {"btn_yes", "btn_no"}, false},
    {"txt2", {"btn_email", nullptr}, false},
    {"txt3", {"btn_rate", nullptr}, true},
};

}  // namespace

RateScreen::RateScreen(GameContext& game) : OverlayScreen(game) {}

// The name must be that of a part already built, as the result of the lookup is dereferenced at
// once.
px::DisplayObject& RateScreen::part(const char* partName) {
    return *container().getChildByName(partName);
}

void RateScreen::buildContent() {
    constexpr double w = PanelArt::kWidth;
    px::DisplayObject& c = container();
    PanelArt::panel(c, w, kHeight);
    PanelArt::setText(game_, PanelArt::title(c, game_, w), "");
    PanelArt::closeButton(c, game_, w);
    const struct {
        const char* name;
        const char* text;
    } messages[] = {
        {"txt1", "Do you enjoy playing Pondrix?"},
        {"txt2",
         "We are sorry to hear that.<br>Tell us how we can make<br>the game better for you."},
        {"txt3", "Thank you! Would you give us<br>five stars in the store?"},
    };
    for (const auto& m : messages) {
        auto& box = MenuArt::textBox(c, game_.fonts(), m.name, 24, PanelArt::kInk);
        px::TextField& f = MenuArt::field(box);
        f.format.align = px::TextAlign::Center;
        f.format.leading = 4;
        f.fieldWidth = w - 40;
        f.invalidate();
        box.x = 20;
        box.y = kBodyTop;
        PanelArt::setText(game_, box, m.text);
    }
    auto& stars = c.make<px::DisplayObject>();
    stars.name = "mc_stars";
    for (int i = 0; i < 5; ++i) {
        auto& star = MenuArt::picture(stars, game_.art(), "star", 40, 40);
        star.x = i * 46;
    }
    // Five stars 46 apart, the last 40 wide, take 4 * 46 + 40 = 224 units, and half of what is
    // left goes on the left side.
    stars.x = (w - (4 * 46 + 40)) / 2;
    stars.y = kBodyTop + 64;
    MenuArt::untouchable(stars);
    // The 60 units are the two outer margins and the gap between the buttons, 20 each, which puts
    // NO at 20 + half + 20.
    const double half = (w - 60) / 2;
    PanelArt::button(c, game_, "btn_yes", "YES", {20, kButtonsTop, half, 56}, MenuArt::kLeaf);
    PanelArt::button(c, game_, "btn_no", "NO", {40 + half, kButtonsTop, half, 56}, MenuArt::kAmber);
    PanelArt::button(c, game_, "btn_email", "WRITE TO US", {70, kButtonsTop, w - 140, 56},
                     MenuArt::kLeaf);
    PanelArt::button(c, game_, "btn_rate", "RATE NOW", {70, kButtonsTop, w - 140, 56},
                     MenuArt::kAmber);
}

void RateScreen::open() {
    OverlayScreen::open();
    // Every opening starts again at the question, whatever step was shown last.
    showScreen(1);
    HintRewards& rewards = game_.rewards();
    listen(part("btn_yes"), [this] {
        if (pressAllowed()) showScreen(3);
    });
    listen(part("btn_no"), [this] {
        if (pressAllowed()) showScreen(2);
    });
    listen(part("btn_email"), [this, &rewards] {
        if (!pressAllowed()) return;
        rewards.sendEmail();
        startExit();
    });
    listen(part("btn_rate"), [this, &rewards] {
        if (!pressAllowed()) return;
        rewards.rateApp();
        startExit();
    });
    game_.analytics().screenView("RateScreen");
}

// The step must be 1 to 3, as it indexes the table directly. Step 2, for example, picks kSteps[1]:
// txt2 and btn_email are shown, and the other messages, the other buttons and the stars are
// hidden.
void RateScreen::showScreen(int step) {
    step_ = step;
    const StepParts& shown = kSteps[step - 1];
    for (const StepParts& s : kSteps) {
        part(s.message).visible = &s == &shown;
        for (const char* b : s.buttons)
            if (b) part(b).visible = &s == &shown;
    }
    part("mc_stars").visible = shown.stars;
}

}  // namespace pondrix
