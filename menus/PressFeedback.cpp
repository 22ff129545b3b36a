#include "menus/PressFeedback.h"

#include "engine/Stage.h"

namespace pondrix {

PressFeedback::PressFeedback() {
    onPointer().connect([this](const px::PointerEvent& e) {
        if (e.phase == px::PointerPhase::Press) pressed();
    });
}

PressFeedback::~PressFeedback() {
    if (stage_) stage_->onStagePointer().disconnect(releaseListener_);
}

void PressFeedback::pressed() {
    // A second press without a release in between (the pointer cannot do that, but a script
    // can) keeps the first press's memory of the resting look.
    if (stage_) return;
    px::Stage* s = stage();
    if (!s) return;
    stage_ = s;
    showPressed();
    releaseListener_ = s->onStagePointer().connect([this](const px::PointerEvent& e) {
        if (e.phase == px::PointerPhase::Release) released();
    });
}

void PressFeedback::released() {
    stage_->onStagePointer().disconnect(releaseListener_);
    stage_ = nullptr;
    showReleased();
}

}  // namespace pondrix
