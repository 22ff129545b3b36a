#include "shell/Screen.h"

#include <cmath>

#include "shell/Main.h"

namespace pondrix {

Screen::Screen(Main& main) : main_(main), tasks_(main.tweens()) {}

Screen::~Screen() {
    stopListening();
}

bool Screen::isOpen() const {
    return parent() == &main_;
}

void Screen::close() {
    tasks_.cancelAll();
    main_.animating = false;
    stopListening();
    removeFromParent();
}

void Screen::stageChanged() {
    if (setUp_ || !stage()) return;
    setUp_ = true;
    visibleW_ = main_.visibleWidth();
    visibleH_ = main_.visibleHeight();
    setUpScreen();
}

void Screen::recordInitialPosition(px::DisplayObject& obj) {
    places_[&obj] = {obj.x, obj.y, obj.alpha};
}

Screen::Place Screen::initial(const px::DisplayObject& obj) const {
    auto it = places_.find(&obj);
    return it == places_.end() ? Place{obj.x, obj.y, obj.alpha} : it->second;
}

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

void Screen::centerObject(px::DisplayObject& obj, std::string_view axes) const {
    if (axes.find('x') != std::string_view::npos) obj.x = std::floor((visibleW_ - obj.width()) / 2);
    if (axes.find('y') != std::string_view::npos)
        obj.y = std::floor((visibleH_ - obj.height()) / 2);
}

void Screen::attachOnTop() {
    main_.addChild(*this);
}

void Screen::listen(px::DisplayObject& control, std::function<void()> onTap) {
    listenPointer(control, [fn = std::move(onTap)](const px::PointerEvent& e) {
        if (e.phase == px::PointerPhase::Tap) fn();
    });
}

void Screen::listenPointer(px::DisplayObject& control,
                           std::function<void(const px::PointerEvent&)> fn) {
    px::ListenerId id = control.onPointer().connect(std::move(fn));
    connections_.push_back({control.lifetime(), &control, id});
}

void Screen::stopListening() {
    for (Connection& c : connections_)
        if (!c.alive.expired()) c.control->onPointer().disconnect(c.id);
    connections_.clear();
}

bool Screen::pressAllowed() {
    if (main_.animating) return false;
    main_.playButtonSound();
    return true;
}

px::Tweener& Screen::tweens() const {
    return main_.tweens();
}

}  // namespace pondrix
