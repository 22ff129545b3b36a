#include "puzzle/TutorialHand.h"

#include <algorithm>
#include <cmath>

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

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Where along a polyline a share t of its length lies.
px::Point along(const std::vector<px::Point>& points, double t) {
    if (points.size() < 2) return points.empty() ? px::Point{} : points.front();
    double total = 0;
    for (std::size_t k = 1; k < points.size(); ++k)
        total += std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
    double left = t * total;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const px::Point a = points[k - 1], b = points[k];
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        if (left <= d && d > 0) return {a.x + (b.x - a.x) * left / d, a.y + (b.y - a.y) * left / d};
        left -= d;
    }
    return points.back();
}
}  // namespace

TutorialHand::TutorialHand(PlayfieldHost& host) : px::MovieClip(kFrames, kFps), size_(kSize) {
    name = "mc_hand";
    mouseEnabled = false;
    mouseChildren = false;
    touch_ = &make<px::Shape>();
    touch_->fillEllipse({0, 0}, 12, 12, px::Color::hex(0xFFFFFF, 110));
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

void TutorialHand::trace(std::vector<px::Point> points, double size) {
    if (points.empty()) points.push_back({x, y});
    x = points.front().x;
    y = points.front().y;
    slide_.clear();
    for (const px::Point& p : points) slide_.push_back({p.x - x, p.y - y});
    size_ = size;
    showFrame(currentFrame());
}

px::Point TutorialHand::fingertip() const {
    return {x + touch_->x, y + touch_->y};
}

void TutorialHand::showFrame(int frame) {
    if (frame <= 1) {
        hand_->visible = touch_->visible = false;
        return;
    }
    // 2-9 comes in, 10-14 presses, 15-40 slides, 41-48 lifts and goes, then a pause. The hand
    // comes in from just below the first point and leaves just below the last, so it drifts
    // over no letter on the way.
    const double f = frame;
    const double in = smooth((f - 2) / 8), press = smooth((f - 10) / 5),
                 slide = smooth((f - 15) / 26), lift = smooth((f - 41) / 8);
    const double shown = in * (1 - lift);
    hand_->visible = shown > 0;
    hand_->alpha = shown;
    const px::Point at = along(slide_, slide);
    const double k = size_ / kSize;
    const double dx = at.x, dy = at.y + k * (6 * (1 - in) + 4 * lift);
    const double s = k * (1 - 0.1 * press * (1 - lift));
    hand_->scaleX = hand_->scaleY = s;
    hand_->x = dx - kSize * kTipX * s;
    hand_->y = dy - kSize * kTipY * s;
    touch_->visible = press > 0 && lift < 1;
    touch_->alpha = press * (1 - lift);
    touch_->scaleX = touch_->scaleY = k;
    touch_->x = dx;
    touch_->y = dy;
}

}  // namespace pondrix
