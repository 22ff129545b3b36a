/*
 * Draws a menu button in layers: three looping clips at the back, a brain picture over them, then
 * a plate with a label and a number. The constructor builds the clips once and gives each an
 * onFrame function that works out its children's look from the frame number alone, so nothing
 * carries over between frames. playAnimation resets every clip before it shows one. The number's
 * text is set from outside through the box in iq_, and centreIntelligence has to follow a change
 * of its width, as nothing here calls it.
 */
#include "menus/BrainButton.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/MovieClip.h"
#include "engine/PictureCache.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "engine/VectorImage.h"
#include "menus/MenuArt.h"

namespace pondrix {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr int kFrames = 60;  // two seconds a loop
constexpr double kFps = 30;
constexpr double kPlateW = 118, kPlateH = 62;
// The point from which the plate, the texts and the orbit are placed: (110, 114), 4 units below
// the middle of the 220-unit square. The plate's top edge then comes to 114 - 31 + 4 = 87.
constexpr px::Point kCentre{BrainButton::kSize / 2, BrainButton::kSize / 2 + 4};
constexpr double kPlateTop = kCentre.y - kPlateH / 2 + 4;

// Frames count from 1, so frame 1 has phase 0 and frame 60 has 59/60; the step back to frame 1 is
// as large as the others and the loop shows no jump. With shift 0 the peak of 1 falls on frame 16,
// a quarter turn.
double wave(int frame, double shift) {
    return std::sin(2 * kPi * ((frame - 1) / double(kFrames) + shift));
}
}  // namespace

BrainButton::BrainButton(px::FontLibrary& fonts, px::ArtLibrary& art, px::PictureCache& pictures) {
    auto& clips = make<px::DisplayObject>();
    clips.name = "mc_brain_animations";
    MenuArt::untouchable(clips);
    for (int k = 1; k <= kAnimations; ++k) {
        auto& clip = clips.make<px::MovieClip>(kFrames, kFps);
        clip.name = "mc_animation_" + std::to_string(k);
        animations_[static_cast<std::size_t>(k - 1)] = &clip;
    }
    buildStars(*animations_[0], art);
    buildBubbles(*animations_[1]);
    buildOrbit(*animations_[2]);
    // The animations play behind the brain: bubbles rise from behind it, cells circle round
    // it, stars twinkle about it.
    // The brain's square is where the button takes touches.
    MenuArt::picture(*this, art, "brain", kSize, kSize).mouseEnabled = true;

    // The bounds given to the picture must hold all that is drawn in it: the shadow lies 4 units
    // lower than the plate, and the bounds end one unit below the shadow.
    const px::Rect r{kCentre.x - kPlateW / 2, kPlateTop, kPlateW, kPlateH};
    pictures
        .add(*this, "brain plate", {r.x - 1, r.y - 1, r.w + 2, r.h + 6},
             [r](px::Shape& s) {
                 s.fillRoundRect({r.x, r.y + 4, r.w, r.h}, 22, px::Color::hex(0xA63A5C));
                 s.fillRoundRect(r, 22, px::Color::hex(0xD9587C));
                 s.fillRoundRect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, 19, px::Color::hex(0xFFFFFF),
                                 px::Color::hex(0xFFE3EC));
             })
        .name = "plate";
    auto& label = MenuArt::textBox(*this, fonts, "mc_iq_label", 16, px::Color::hex(0xD9587C));
    MenuArt::field(label).setText("IQ");
    // Provisional, until centreIntelligence sets x from the label's measured width.
    label.x = kCentre.x - 9;
    label.y = kPlateTop + 6;
    iq_ = &MenuArt::textBox(*this, fonts, "mc_intelligence", 30, px::Color::hex(0xB0305A));
    MenuArt::field(*iq_).setText("0.00");
    stopAnimations();
}

void BrainButton::centreIntelligence() {
    px::Rect b = iq_->localBounds();
    // Rounded to a whole unit: a text 61 wide gets round(110 - 30.5) = 80.
    iq_->x = std::round(kCentre.x - b.w / 2);
    iq_->y = kPlateTop + 20;
    if (px::DisplayObject* label = getChildByName("mc_iq_label")) {
        px::Rect lb = label->localBounds();
        label->x = std::round(kCentre.x - lb.w / 2);
    }
}

void BrainButton::stopAnimations() {
    for (px::MovieClip* clip : animations_) {
        clip->gotoAndStop(1);
        clip->visible = false;
    }
}

void BrainButton::playAnimation(int k) {
    stopAnimations();
    // An unknown k leaves all clips hidden. The check has to stand before animation(k), which
    // indexes the array with k - 1 unchecked.
    if (k < 1 || k > kAnimations) return;
    px::MovieClip& clip = animation(k);
    clip.visible = true;
    clip.gotoAndPlay(1);
}

void BrainButton::buildStars(px::MovieClip& clip, px::ArtLibrary& art) {
    // Four stars around the brain, twinkling one after the other.
    const struct {
        double x, y, size, shift;
    } stars[] = {{18, 30, 34, 0}, {188, 18, 28, 0.25}, {202, 150, 24, 0.5}, {6, 164, 26, 0.75}};
    std::vector<px::DisplayObject*> holders;
    for (const auto& s : stars) {
        auto& holder = clip.make<px::DisplayObject>();
        holder.x = s.x;
        holder.y = s.y;
        auto& img = MenuArt::picture(holder, art, "star", s.size, s.size);
        // Moved back by half its size, so that the holder's origin is the star's centre and
        // scaling the holder makes the star grow in place.
        img.x = img.y = -s.size / 2;
        holders.push_back(&holder);
    }
    clip.onFrame = [holders, shifts = std::vector<double>{0, 0.25, 0.5, 0.75}](int f) {
        for (std::size_t i = 0; i < holders.size(); ++i) {
            // Negative waves count as 0, so a star rests at scale 0.55 and opacity 0.35 for half
            // the loop and swells to 1 in the other half. The first star peaks at frame 16, the
            // last, half a loop from the second, at frame 31.
            const double v = wave(f, shifts[i]);
            holders[i]->scaleX = holders[i]->scaleY = 0.55 + 0.45 * std::max(0.0, v);
            holders[i]->alpha = 0.35 + 0.65 * std::max(0.0, v);
        }
    };
}

void BrainButton::buildBubbles(px::MovieClip& clip) {
    // Little honey cells float up from the top of the brain and fade: ideas rising.
    const double xs[] = {62, 96, 128, 158, 110};
    std::vector<px::Shape*> cells;
    for (double cellX : xs) {
        auto& cell = clip.make<px::Shape>();
        cell.x = cellX;
        cell.fillPolygon(px::Shape::hexagonPoints({0, 0}, 9), px::Color::hex(0xF2B431));
        cell.fillPolygon(px::Shape::hexagonPoints({0, -0.5}, 7), px::Color::hex(0xFFF8DA),
                         px::Color::hex(0xFFD96A));
        cells.push_back(&cell);
    }
    clip.onFrame = [cells](int f) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Each cell runs the same climb, a fifth of the loop apart. At frame 31 the cell with
            // i = 2 has t = 0.5 + 0.4 = 0.9, so y is -3 and its opacity 0.125.
            double t = std::fmod((f - 1) / double(kFrames) +
                                     static_cast<double>(i) / static_cast<double>(cells.size()),
                                 1.0);
            cells[i]->y = 60 - 70 * t;
            // Opacity is 0 at both ends of the climb, which hides the jump from the top back to
            // the start.
            cells[i]->alpha = t < 0.2 ? t / 0.2 : 1 - (t - 0.2) / 0.8;
            cells[i]->scaleX = cells[i]->scaleY = 0.6 + 0.6 * t;
        }
    };
}

void BrainButton::buildOrbit(px::MovieClip& clip) {
    // Three honey cells circle the brain, passing behind it: thoughts going round.
    std::vector<px::Shape*> cells;
    for (int i = 0; i < 3; ++i) {
        auto& cell = clip.make<px::Shape>();
        cell.fillPolygon(px::Shape::hexagonPoints({0, 0}, 13), px::Color::hex(0xC47A12));
        cell.fillPolygon(px::Shape::hexagonPoints({0, -0.5}, 10), px::Color::hex(0xFFE08A),
                         px::Color::hex(0xF5B52E));
        cells.push_back(&cell);
    }
    clip.onFrame = [cells](int f) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Thirds of a turn keep the cells evenly spaced on an ellipse. At frame 1 the first
            // cell is at its right end, (236, 104), beyond the button's square.
            const double a = 2 * kPi * ((f - 1) / double(kFrames) + static_cast<double>(i) / 3.0);
            cells[i]->x = kCentre.x + 126 * std::cos(a);
            cells[i]->y = kCentre.y - 10 + 34 * std::sin(a);
            // Larger when low and smaller when high, from 1.05 to 0.55, which makes the ring look
            // tilted towards the viewer.
            cells[i]->scaleX = cells[i]->scaleY = 0.8 + 0.25 * std::sin(a);
        }
    };
}

}  // namespace pondrix
