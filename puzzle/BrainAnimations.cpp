#include "puzzle/BrainAnimations.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/ArtLibrary.h"
#include "engine/MovieClip.h"
#include "engine/Shape.h"
#include "engine/VectorImage.h"

namespace pondrix {

namespace {
constexpr double kFps = 30;
constexpr double kPi = std::numbers::pi;

// Where frame f (from 1) of a loop of n frames stands, from 0 to 1, for a piece whose own loop
// starts a fraction offset later.
double phase(int f, int n, double offset) {
    double t = (f - 1) / double(n) + offset;
    return t - std::floor(t);
}

// A fixed scatter, so every run of the confetti looks the same.
double scatter(int k, int salt) {
    double v = std::sin(k * 12.9898 + salt * 78.233) * 43758.5453;
    return v - std::floor(v);
}

px::DisplayObject& centredHolder(px::DisplayObject& parent) {
    auto& holder = parent.make<px::DisplayObject>();
    holder.mouseEnabled = holder.mouseChildren = false;
    return holder;
}
}  // namespace

BrainAnimations::BrainAnimations(px::ArtLibrary& art, double size) : size_(size) {
    name = "mc_brain_animations";
    mouseEnabled = mouseChildren = false;
    for (int n = 1; n <= kCount; ++n) {
        auto& clip = make<px::MovieClip>(n == 3 ? 54 : 45, kFps);
        clip.name = "mc_animation_" + std::to_string(n);
        clips_[static_cast<std::size_t>(n - 1)] = &clip;
    }
    buildStars(art, *clips_[0]);
    buildRings(*clips_[1]);
    buildConfetti(*clips_[2]);
    stopAll();
}

void BrainAnimations::play(int n) {
    for (int i = 1; i <= kCount; ++i) {
        px::MovieClip& clip = animation(i);
        if (i == n) {
            clip.visible = true;
            clip.gotoAndPlay(1);
        } else {
            clip.gotoAndStop(1);
            clip.visible = false;
        }
    }
}

void BrainAnimations::stopAll() {
    for (px::MovieClip* clip : clips_) {
        clip->gotoAndStop(1);
        clip->visible = false;
    }
}

void BrainAnimations::buildStars(px::ArtLibrary& art, px::MovieClip& clip) {
    // Ten stars fly out from behind the brain, each a tenth of the loop after the last, grow as
    // they go and fade at the end of their flight.
    constexpr int kStars = 10;
    constexpr double kStar = 30;
    auto svg = art.svg("star");
    std::vector<px::DisplayObject*> stars;
    for (int k = 0; k < kStars; ++k) {
        auto& holder = centredHolder(clip);
        auto& star = holder.make<px::VectorImage>(svg, kStar, kStar);
        star.x = star.y = -kStar / 2;
        stars.push_back(&holder);
    }
    const double c = size_ / 2;
    clip.onFrame = [stars, c, total = clip.totalFrames()](int f) {
        for (int k = 0; k < kStars; ++k) {
            double t = phase(f, total, k / double(kStars));
            double angle = -kPi / 2 + k * 2 * kPi / kStars + 0.35 * t;
            double r = c * (0.55 + 0.75 * t);
            px::DisplayObject& s = *stars[static_cast<std::size_t>(k)];
            s.x = c + std::cos(angle) * r;
            s.y = c + std::sin(angle) * r;
            s.scaleX = s.scaleY = 0.45 + 0.75 * std::sin(t * kPi * 0.5);
            s.alpha = t < 0.15 ? t / 0.15 : (1 - t) / 0.85;
        }
    };
}

void BrainAnimations::buildRings(px::MovieClip& clip) {
    // Three rings of light ripple out from the brain's edge, one a third of the loop after
    // the other, in honey, pink and white.
    const double c = size_ / 2;
    const px::Color colours[] = {px::Color::hex(0xFFD54A), px::Color::hex(0xFF8CAC),
                                 px::Color::hex(0xFFFFFF)};
    std::vector<px::DisplayObject*> rings;
    for (int k = 0; k < 3; ++k) {
        auto& holder = centredHolder(clip);
        holder.x = holder.y = c;
        auto& glow = holder.make<px::Shape>();
        std::vector<px::Point> circle;
        for (int i = 0; i < 64; ++i)
            circle.push_back({std::cos(i * 2 * kPi / 64) * c, std::sin(i * 2 * kPi / 64) * c});
        glow.strokePolygon(circle, 10, px::Color{colours[k].r, colours[k].g, colours[k].b, 90});
        auto& line = holder.make<px::Shape>();
        line.strokePolygon(circle, 4, colours[k]);
        rings.push_back(&holder);
    }
    clip.onFrame = [rings, total = clip.totalFrames()](int f) {
        for (int k = 0; k < 3; ++k) {
            double t = phase(f, total, k / 3.0);
            px::DisplayObject& r = *rings[static_cast<std::size_t>(k)];
            r.scaleX = r.scaleY = 0.85 + 0.75 * t;
            r.alpha = (1 - t) * (1 - t);
        }
    };
}

void BrainAnimations::buildConfetti(px::MovieClip& clip) {
    // Twenty-eight paper bits are thrown up and out from the top of the brain and fall back
    // with a little flutter; each starts at its own moment of the loop.
    constexpr int kBits = 28;
    const px::Color colours[] = {px::Color::hex(0xFFD54A), px::Color::hex(0xFF8CAC),
                                 px::Color::hex(0x7FE6DC), px::Color::hex(0xA8E98A),
                                 px::Color::hex(0xFFFFFF), px::Color::hex(0xF3AE0F)};
    struct Bit {
        px::DisplayObject* holder;
        double angle, speed, offset, flutter;
    };
    std::vector<Bit> bits;
    for (int k = 0; k < kBits; ++k) {
        auto& holder = centredHolder(clip);
        auto& paper = holder.make<px::Shape>();
        double w = 7 + 5 * scatter(k, 1), h = 11 + 6 * scatter(k, 2);
        paper.fillRoundRect({-w / 2, -h / 2, w, h}, 2, colours[k % 6]);
        bits.push_back({&holder, -kPi / 2 + (scatter(k, 3) - 0.5) * 2.2, 260 + 180 * scatter(k, 4),
                        scatter(k, 5), 2 + 4 * scatter(k, 6)});
    }
    const double c = size_ / 2;
    const double seconds = clip.totalFrames() / kFps;
    clip.onFrame = [bits, c, seconds, total = clip.totalFrames()](int f) {
        constexpr double kGravity = 520;
        for (const Bit& b : bits) {
            double t = phase(f, total, b.offset);
            double s = t * seconds;
            px::DisplayObject& o = *b.holder;
            o.x = c + std::cos(b.angle) * b.speed * s + std::sin(s * b.flutter * kPi) * 8;
            o.y = c * 0.6 + std::sin(b.angle) * b.speed * s + 0.5 * kGravity * s * s;
            // Paper turning over: its height shrinks and grows again.
            o.scaleY = 0.25 + 0.75 * std::abs(std::cos(s * b.flutter * kPi));
            o.alpha = t < 0.1 ? t / 0.1 : (t > 0.7 ? (1 - t) / 0.3 : 1);
        }
    };
}

}  // namespace pondrix
