#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "shell/GameContext.h"
#include "shell/Screen.h"
#include "shell/ScreenStack.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

// A screen with one button; what a press on it does is up to the test.
class Probe : public Screen {
public:
    Probe(GameContext& game, bool overlay) : Screen(game), overlay_(overlay) {
        button = &make<px::Shape>();
        button->fillRect({0, 0, 40, 40}, px::Color::hex(0xFFFFFF));
    }
    void open() override {
        attachOnTop();
        ++opens;
        listen(*button, [this] {
            if (!pressAllowed()) return;
            ++presses;
            if (onPress) onPress();
        });
    }
    bool isOverlay() const override { return overlay_; }
    void backKey() override { ++backKeys; }

    px::Shape* button = nullptr;
    std::function<void()> onPress;
    int opens = 0, presses = 0, backKeys = 0;

private:
    bool overlay_;
};

// The context on a bare runtime, with three full screens (Main, Levels, Category) and two
// overlays (Shop, Exit) made at once.
class ScreenStackTest : public ::testing::Test {
protected:
    ScreenStackTest()
        : runtime(testing::GameHarness::runtimeOptions({}, folder.path())),
          game(runtime, GameOptions{}, layer) {
        for (auto [id, overlay] : {std::pair{ScreenId::Main, false},
                                   {ScreenId::Levels, false},
                                   {ScreenId::Category, false},
                                   {ScreenId::Shop, true},
                                   {ScreenId::Exit, true}})
            screens().add(id, "probe", [this, overlay = overlay] {
                return std::make_unique<Probe>(game, overlay);
            });
        for (std::size_t i = 0; i < screens().size(); ++i) screens().create(i);
    }
    ScreenStack& screens() { return game.screens(); }
    Probe& probe(ScreenId id) { return screens().get<Probe>(id); }
    // The ids of the open screens, bottom to top.
    std::vector<ScreenId> open() {
        std::vector<ScreenId> out;
        for (std::size_t i = 0; i < layer.numChildren(); ++i)
            if (auto* s = dynamic_cast<Screen*>(layer.childAt(i)); s && s->id())
                out.push_back(*s->id());
        return out;
    }
    void press(ScreenId id) { runtime.stage().tap(*probe(id).button); }

    px::test::TempFolder folder;
    px::Runtime runtime;
    px::DisplayObject layer;
    GameContext game;
};

TEST_F(ScreenStackTest, RequestsFromAHandlerWaitUntilItReturns) {
    screens().open(ScreenId::Main);
    bool openDuringHandler = true;
    probe(ScreenId::Main).onPress = [&] {
        screens().replace(ScreenId::Levels);
        // The screen is still whole while its own handler runs.
        openDuringHandler = probe(ScreenId::Main).isOpen() && !probe(ScreenId::Levels).isOpen();
    };
    press(ScreenId::Main);
    EXPECT_TRUE(openDuringHandler);
    EXPECT_EQ(open(), std::vector<ScreenId>{ScreenId::Levels});

    // A screen closing itself from its handler stops hearing its button.
    probe(ScreenId::Levels).onPress = [&] { screens().close(ScreenId::Levels); };
    press(ScreenId::Levels);
    press(ScreenId::Levels);
    EXPECT_EQ(probe(ScreenId::Levels).presses, 1);
    EXPECT_TRUE(open().empty());

    // Outside any handler a request applies at once.
    screens().open(ScreenId::Category);
    EXPECT_TRUE(probe(ScreenId::Category).isOpen());
}

TEST_F(ScreenStackTest, FullScreensReplaceEachOtherAndOverlaysStayOver) {
    using Id = ScreenId;
    struct Step {
        std::function<void(ScreenStack&)> request;
        std::vector<Id> open;
    };
    const Step steps[] = {
        {[](ScreenStack& s) { s.open(Id::Main); }, {Id::Main}},
        {[](ScreenStack& s) { s.openOver(Id::Exit); }, {Id::Main, Id::Exit}},
        // A full screen opens in place of the full screens; the overlay stays on top of it.
        {[](ScreenStack& s) { s.open(Id::Levels); }, {Id::Exit, Id::Levels}},
        {[](ScreenStack& s) { s.close(Id::Exit); }, {Id::Levels}},
        {[](ScreenStack& s) { s.openOver(Id::Shop); }, {Id::Levels, Id::Shop}},
        // Replace takes the topmost only.
        {[](ScreenStack& s) { s.replace(Id::Exit); }, {Id::Levels, Id::Exit}},
        {[](ScreenStack& s) { s.close(Id::Exit); }, {Id::Levels}},
        {[](ScreenStack& s) { s.replace(Id::Category); }, {Id::Category}},
        {[](ScreenStack& s) { s.close(Id::Main); }, {Id::Category}},
    };
    int n = 0;
    for (const Step& step : steps) {
        step.request(screens());
        EXPECT_EQ(open(), step.open) << "step " << n++;
    }
}

TEST_F(ScreenStackTest, TheBackKeyGoesToTheTopmostScreenOnly) {
    screens().open(ScreenId::Main);
    screens().openOver(ScreenId::Shop);
    screens().backKey();
    EXPECT_EQ(probe(ScreenId::Shop).backKeys, 1);
    EXPECT_EQ(probe(ScreenId::Main).backKeys, 0);
    // Something that is not a screen on top (as a drawing added to the shell) takes the key.
    layer.make<px::Shape>();
    screens().backKey();
    EXPECT_EQ(probe(ScreenId::Shop).backKeys, 1);
}

TEST_F(ScreenStackTest, TheGateRefusesPressesAndClosingOpensIt) {
    screens().open(ScreenId::Main);
    int acted = 0;
    probe(ScreenId::Main).onPress = [&] { ++acted; };
    screens().setAnimating(true);
    press(ScreenId::Main);
    EXPECT_EQ(acted, 0) << "refused while the gate is shut";
    screens().close(ScreenId::Main);
    EXPECT_FALSE(screens().animating()) << "a closing screen opens the gate";
    screens().open(ScreenId::Main);
    press(ScreenId::Main);
    EXPECT_EQ(acted, 1);
}

}  // namespace
}  // namespace pondrix
