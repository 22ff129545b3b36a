#include "shell/BasicInfo.h"

#include <cmath>
#include <cstdio>

#include "engine/MemoryInfo.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "shell/GameContext.h"

namespace pondrix {

namespace {
constexpr double kWidth = 260, kHeight = 64;
}  // namespace

BasicInfo::BasicInfo(GameContext& game) : game_(game) {
    name = "basicInfo";
    // A read-out only: presses go through it to whatever lies beneath.
    mouseEnabled = false;
    mouseChildren = false;
    auto& bg = make<px::Shape>();
    bg.fillRoundRect({0, 0, kWidth, kHeight}, 10, px::Color::hex(0x000000, 150));
    text_ = &make<px::TextField>(game.fonts());
    text_->format.size = 22;
    text_->x = 10;
    text_->y = 6;
    text_->setText("FPS: 0\nMEM in MB: 0");
    frameListener_ = game.loop().onFrame().connect([this](double dt) { frame(dt); });
    raise();
}

BasicInfo::~BasicInfo() {
    game_.loop().onFrame().disconnect(frameListener_);
}

void BasicInfo::raise() {
    // Half size in the shell's units, on the stage above the shell, in the bottom-left corner:
    // the bottom bars hold no controls there, while the top-left corner holds the back buttons.
    scaleX = scaleY = game_.scale() * 0.5;
    x = 0;
    y = std::floor(game_.visibleHeight() * game_.scale() - kHeight * scaleY);
    game_.runtime().stage().addChild(*this);
}

void BasicInfo::frame(double dtMs) {
    ++frames_;
    elapsed_ += dtMs;
    if (elapsed_ < 1000) return;
    char line[96];
    std::snprintf(line, sizeof line, "FPS: %d\nMEM in MB: %.3f", frames_,
                  static_cast<double>(px::MemoryInfo::heapBytesInUse()) / 1024.0 / 1024.0);
    text_->setText(line);
    frames_ = 0;
    elapsed_ -= 1000;
}

}  // namespace pondrix
