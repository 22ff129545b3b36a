/*
 * Base behaviour of a screen: joining and leaving the stack's layer, one-time set-up, layout
 * helpers and pointer listeners. open() adds the screen to the layer, and stageChanged() runs
 * setUpScreen() the first time it finds a stage, or releases pictures and font faces when there is
 * none. Listeners made through listen() and listenPointer() are recorded, so that close() and the
 * destructor can disconnect them. The animating flag lives in the screen stack, not here, so all
 * screens share it.
 */
#include "shell/Screen.h"

#include <cmath>

#include "engine/FontLibrary.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/ScreenStack.h"

namespace pondrix {

Screen::Screen(GameContext& game) : game_(game), tasks_(game.tweens()) {}

Screen::~Screen() {
    // The handlers capture this, and a control may outlive the screen.
    stopListening();
}

bool Screen::isOpen() const {
    return parent() == &game_.screens().layer();
}

void Screen::open() {
    attachOnTop();
}

void Screen::close() {
    tasks_.cancelAll();
    // The flag is shared, so leaving it set would make pressAllowed() refuse presses on the next
    // screen too.
    setAnimating(false);
    stopListening();
    removeFromParent();
}

void Screen::stageChanged() {
    if (!stage()) {
        // A screen that is not open holds no pictures: they are made again when it opens.
        releasePictures();
        forgetUnusedPictures();
        // The next screen opens the faces it writes with; the others' tables go.
        game_.fonts().closeFaces();
        return;
    }
    if (setUp_) return;
    // Nothing here resets it, so reopening the same screen does not set it up again.
    setUp_ = true;
    // Read before setUpScreen(), as maximizeObject() and centerObject() work from these sizes.
    visibleW_ = game_.visibleWidth();
    visibleH_ = game_.visibleHeight();
    setUpScreen();
}

void Screen::recordInitialPosition(px::DisplayObject& obj) {
    places_[&obj] = {obj.x, obj.y, obj.alpha};
}

Screen::Place Screen::initial(const px::DisplayObject& obj) const {
    auto it = places_.find(&obj);
    // An object never recorded gives its current place.
    return it == places_.end() ? Place{obj.x, obj.y, obj.alpha} : it->second;
}

// Scales the object to cover the visible area in proportion, overflowing on one axis if need be.
// In an 800 by 600 area a 400 by 200 object first becomes 800 by 400, too low, and then 1200 by
// 600.
void Screen::maximizeObject(px::DisplayObject& obj) const {
    double w = obj.width(), h = obj.height();
    if (w <= 0 || h <= 0) return;
    double ratio = h / w;
    obj.setWidth(visibleW_);
    obj.setHeight(visibleW_ * ratio);
    if (obj.height() < visibleH_) {
        obj.setHeight(visibleH_);
        obj.setWidth(visibleH_ / ratio);
    }
}

// An object larger than the area gets a negative position, so it overflows evenly on both sides.
void Screen::centerObject(px::DisplayObject& obj, std::string_view axes) const {
    if (axes.find('x') != std::string_view::npos) obj.x = std::floor((visibleW_ - obj.width()) / 2);
    if (axes.find('y') != std::string_view::npos)
        obj.y = std::floor((visibleH_ - obj.height()) / 2);
}

void Screen::attachOnTop() {
    game_.screens().layer().addChild(*this);
}

void Screen::listen(px::DisplayObject& control, std::function<void()> onTap) {
    listenPointer(control, [fn = std::move(onTap)](const px::PointerEvent& e) {
        if (e.phase == px::PointerPhase::Tap) fn();
    });
}

void Screen::listenPointer(px::DisplayObject& control,
                           std::function<void(const px::PointerEvent&)> fn) {
    // The stack applies what the handler asks for (opening, closing) once it has returned.
    px::ListenerId id =
        control.onPointer().connect([this, fn = std::move(fn)](const px::PointerEvent& e) {
            game_.screens().handle([&] { fn(e); });
        });
    // The lifetime is kept beside the raw pointer to tell later whether the control still exists.
    connections_.push_back({control.lifetime(), &control, id});
}

void Screen::stopListening() {
    for (Connection& c : connections_)
        if (!c.alive.expired()) c.control->onPointer().disconnect(c.id);
    connections_.clear();
}

// Plays the click as a side effect, so call it once per press.
bool Screen::pressAllowed() {
    if (animating()) return false;
    game_.sounds().playButtonSound();
    return true;
}

px::Tweener& Screen::tweens() const {
    return game_.tweens();
}

ScreenStack& Screen::screens() const {
    return game_.screens();
}

bool Screen::animating() const {
    return game_.screens().animating();
}

void Screen::setAnimating(bool on) {
    game_.screens().setAnimating(on);
}

}  // namespace pondrix
