#include "puzzle/TutorialHand.h"

#include <algorithm>

#include "engine/ArtLibrary.h"
#include "engine/Shape.h"
#include "engine/VectorImage.h"
#include "puzzle/PlayfieldHost.h"

namespace pondrix {

namespace {
constexpr int kFrames = 66;
constexpr double kFps = 30;
constexpr double kSize = 84;
// Where the fingertip is in the picture, in units of the picture's size.
constexpr double kTipX = 0.43, kTipY = 0.08;
// The slide the finger shows, in units from the hand's origin.
constexpr double kSlide = 110;

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
}  // namespace

TutorialHand::TutorialHand(PlayfieldHost& host) : px::MovieClip(kFrames, kFps) {
    name = "mc_hand";
    mouseEnabled = false;
    mouseChildren = false;
    touch_ = &make<px::Shape>();
    touch_->fillEllipse({0, 0}, 22, 22, px::Color::hex(0xFFFFFF, 110));
    auto& hand = make<px::VectorImage>(host.art().svg("hand"), kSize, kSize);
    hand.x = -kSize * kTipX;
    hand.y = -kSize * kTipY;
    hand_ = &hand;
    onFrame = [this](int f) {
        // Played to the end, it starts over at the first frame of the animation, not the
        // empty resting frame.
        if (f == 1 && isPlaying()) {
            gotoAndPlay(2);
            return;
        }
        showFrame(f);
    };
    showFrame(1);
}

void TutorialHand::showFrame(int frame) {
    if (frame <= 1) {
        hand_->visible = touch_->visible = false;
        return;
    }
    // 2-9 comes in, 10-14 presses, 15-40 slides, 41-48 lifts and goes, then a pause.
    const double f = frame;
    const double in = smooth((f - 2) / 8), press = smooth((f - 10) / 5),
                 slide = smooth((f - 15) / 26), lift = smooth((f - 41) / 8);
    const double shown = in * (1 - lift);
    hand_->visible = shown > 0;
    hand_->alpha = shown;
    const double dx = kSlide * slide, dy = 18 * (1 - in) + 10 * lift;
    const double s = 1 - 0.1 * press * (1 - lift);
    hand_->scaleX = hand_->scaleY = s;
    hand_->x = dx - kSize * kTipX * s;
    hand_->y = dy - kSize * kTipY * s;
    touch_->visible = press > 0 && lift < 1;
    touch_->alpha = press * (1 - lift);
    touch_->x = dx;
    touch_->y = dy;
}

}  // namespace pondrix
