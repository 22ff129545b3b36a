// Typed text and editing keys: delivered only while text entry is on, through a dispatcher
// that stays correct when a listener comes or goes while it runs, and fed from SDL's text
// and key events by the window backend.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SdlBackend.h"
#include "engine/Stage.h"
#include "engine/TextInput.h"

namespace px {
namespace {

TEST(TextInput, DeliversOnlyWhileStartedAndTellsThePlatformOnce) {
    std::vector<bool> platform;
    TextInput input([&](bool on) { platform.push_back(on); });
    std::string typed;
    std::vector<EditKey> keys;
    input.onText().connect([&](const std::string& t) { typed += t; });
    input.onEditKey().connect([&](EditKey k) { keys.push_back(k); });

    input.type("a");
    input.press(EditKey::Enter);
    input.start();
    input.start();
    input.type("b\xC3\xA9");
    input.type("");
    input.press(EditKey::Backspace);
    input.stop();
    input.stop();
    input.type("c");
    input.press(EditKey::Enter);

    EXPECT_EQ(typed, "b\xC3\xA9");
    EXPECT_EQ(keys, std::vector<EditKey>{EditKey::Backspace});
    EXPECT_EQ(platform, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input.active());
}

TEST(TextInput, AListenerLeavingOrJoiningWhileTypingKeepsTheOthers) {
    TextInput input;
    input.start();
    std::vector<std::string> heard;
    ListenerId first = 0, second = 0;
    // The first listener leaves at its first text, adding one that hears only later texts;
    // the second leaves at its second.
    first = input.onText().connect([&](const std::string& t) {
        heard.push_back("first " + t);
        input.onText().disconnect(first);
        input.onText().connect([&](const std::string& u) { heard.push_back("late " + u); });
    });
    second = input.onText().connect([&](const std::string& t) {
        heard.push_back("second " + t);
        if (t == "y") input.onText().disconnect(second);
    });
    input.onText().connect([&](const std::string& t) { heard.push_back("third " + t); });

    for (const char* t : {"x", "y", "z"}) input.type(t);
    EXPECT_EQ(heard, (std::vector<std::string>{"first x", "second x", "third x", "second y",
                                               "third y", "late y", "third z", "late z"}));

    // A key listener that stops text entry while it runs ends the delivery of later keys.
    int keys = 0;
    input.onEditKey().connect([&](EditKey) {
        ++keys;
        input.stop();
    });
    input.press(EditKey::Backspace);
    input.press(EditKey::Backspace);
    EXPECT_EQ(keys, 1);
}

void push(const SDL_Event& e) {
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event textEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
}

TEST(SdlBackendText, TextEventsAndEditingKeysReachTheTextInputOnlyWhileItIsOn) {
    SdlBackend backend(320, 480, "text test");
    if (!backend.ok()) GTEST_SKIP() << "no window on this video driver";
    Stage stage;
    TextInput input([&](bool on) { backend.setTextInput(on); });
    std::string typed;
    std::vector<EditKey> keys;
    int backKeys = 0;
    input.onText().connect([&](const std::string& t) { typed += t; });
    input.onEditKey().connect([&](EditKey k) { keys.push_back(k); });
    stage.onBackKey().connect([&] { ++backKeys; });
    backend.pumpEvents(stage, input);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "the window starts without text input";

    push(textEvent("a"));
    push(keyDown(SDLK_BACKSPACE));
    backend.pumpEvents(stage, input);
    EXPECT_EQ(typed, "");
    EXPECT_TRUE(keys.empty());

    input.start();
    EXPECT_TRUE(SDL_IsTextInputActive());
    struct Case {
        SDL_Event event;
        std::vector<EditKey> keys;  // what it adds
    };
    const Case cases[] = {
        {textEvent("\xC3\xA9"), {}},
        {keyDown(SDLK_BACKSPACE), {EditKey::Backspace}},
        {keyDown(SDLK_BACKSPACE, true), {EditKey::Backspace}},  // held: it repeats
        {keyDown(SDLK_RETURN), {EditKey::Enter}},
        {keyDown(SDLK_RETURN, true), {}},  // held: Enter counts once
        {keyDown(SDLK_KP_ENTER), {EditKey::Enter}},
        {keyDown(SDLK_ESCAPE), {}},  // the back key, not an editing key
        {keyDown(SDLK_a), {}},
    };
    for (const Case& c : cases) {
        keys.clear();
        push(c.event);
        backend.pumpEvents(stage, input);
        EXPECT_EQ(keys, c.keys) << "event " << c.event.type << " key " << c.event.key.keysym.sym;
    }
    EXPECT_EQ(typed, "\xC3\xA9");
    EXPECT_EQ(backKeys, 1);

    input.stop();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace px
