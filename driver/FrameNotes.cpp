#include "driver/FrameNotes.h"

#include "engine/Runtime.h"
#include "game/Game.h"
#include "shell/Screen.h"
#include "shell/ScreenStack.h"

namespace pondrix {

FrameNotes::FrameNotes(px::Runtime& runtime, Game& game) : runtime_(runtime), game_(game) {
    if (!runtime_.frameLog()) return;
    frameListener_ = runtime_.loop().onFrame().connect([this](double) {
        // The intro is drawn from the frame in which the main menu is first on the stage.
        const Screen* menu = game_.screens().find(ScreenId::Main);
        if (introNoted_ || !menu || !menu->onStage()) return;
        introNoted_ = true;
        runtime_.frameLog()->note("intro");
    });
    runningListener_ =
        game_.shell().onRunning().connect([this] { runtime_.frameLog()->note("menu"); });
}

FrameNotes::~FrameNotes() {
    if (!runtime_.frameLog()) return;
    runtime_.loop().onFrame().disconnect(frameListener_);
    game_.shell().onRunning().disconnect(runningListener_);
}

}  // namespace pondrix
