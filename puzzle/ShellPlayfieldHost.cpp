/*
 * Forwards the puzzle pieces' requests to the game context and the services reached through it. It
 * keeps no copy of any value, so each call reads or changes what the shell holds at that moment.
 */
#include "puzzle/ShellPlayfieldHost.h"

#include "engine/Log.h"
#include "shell/GameContext.h"
#include "shell/GameSounds.h"
#include "shell/Notification.h"
#include "shell/ScreenStack.h"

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
// Writes the flag on the same screen stack that animating reads, so a change made here is shared
// with the shell and whatever else uses that stack.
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
    return game_.progress().iq();
}

std::int64_t ShellPlayfieldHost::hintStock() const {
    return game_.progress().hints();
}

// Changes the progress document without calling saveXML here; a caller that wants the new stock
// stored follows with saveProgress.
void ShellPlayfieldHost::setHintStock(std::int64_t stock) {
    game_.progress().setHints(stock);
}

void ShellPlayfieldHost::saveProgress() {
    game_.saveXML();
}

}  // namespace pondrix
