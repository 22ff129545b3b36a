#include "puzzle/ShellPlayfieldHost.h"

#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/ScreenStack.h"
#include "shell/Notification.h"

namespace pondrix {

ShellPlayfieldHost::ShellPlayfieldHost(GameContext& game) : game_(game) {}

px::Stage& ShellPlayfieldHost::stage() {
    return game_.runtime().stage();
}
px::Tweener& ShellPlayfieldHost::tweens() {
    return game_.tweens();
}
px::FontLibrary& ShellPlayfieldHost::fonts() {
    return game_.fonts();
}
px::ArtLibrary& ShellPlayfieldHost::art() {
    return game_.art();
}
double ShellPlayfieldHost::deviceScale() const {
    return game_.scale();
}
bool ShellPlayfieldHost::testMode() const {
    return game_.testMode();
}
bool ShellPlayfieldHost::animating() const {
    return game_.screens().animating();
}
void ShellPlayfieldHost::setAnimating(bool on) {
    game_.screens().setAnimating(on);
}

void ShellPlayfieldHost::applySnapText(px::DisplayObject& container,
                                       std::optional<std::string> text) {
    game_.applySnapText(container, std::move(text));
}

void ShellPlayfieldHost::playButtonSound() {
    game_.sounds().playButtonSound();
}
void ShellPlayfieldHost::playLetterSound(int n) {
    game_.sounds().playLetterSound(n);
}
void ShellPlayfieldHost::playWordFoundSound() {
    game_.sounds().playWordFoundSound();
}

void ShellPlayfieldHost::showToast(const std::string& text) {
    game_.notification().animateIn(text);
}

double ShellPlayfieldHost::playerIq() const {
    const std::string s = game_.progress().field("iq");
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(v) ? 0 : v;
}

std::string ShellPlayfieldHost::hintStock() const {
    return game_.progress().field("hints");
}

void ShellPlayfieldHost::setHintStock(const std::string& stock) {
    game_.progress().setField("hints", stock);
}

void ShellPlayfieldHost::saveProgress() {
    game_.saveXML();
}

}  // namespace pondrix
