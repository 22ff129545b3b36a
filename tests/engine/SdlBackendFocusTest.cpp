// The window's focus is the game's activation: losing it sends the game to the background,
// regaining it brings the game back (the rewards on return depend on it).

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/SdlBackend.h"
#include "engine/Stage.h"
#include "engine/TextInput.h"

namespace px {
namespace {

TEST(SdlBackendFocusTest, LosingAndRegainingTheWindowsFocusDeactivatesAndActivates) {
    SdlBackend backend(320, 480, "focus test");
    if (!backend.ok()) GTEST_SKIP() << "no window on this video driver";
    Stage stage;
    TextInput text;
    std::vector<std::string> seen;
    stage.onActivate().connect([&] { seen.push_back("activate"); });
    stage.onDeactivate().connect([&] { seen.push_back("deactivate"); });
    backend.pumpEvents(stage, text);
    seen.clear();
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        backend.pumpEvents(stage, text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
}

}  // namespace
}  // namespace px
