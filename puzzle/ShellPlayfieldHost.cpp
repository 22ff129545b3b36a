#include "puzzle/ShellPlayfieldHost.h"

#include "engine/Log.h"
#include "shell/Main.h"
#include "shell/Notification.h"

namespace pondrix {

ShellPlayfieldHost::ShellPlayfieldHost(Main& main) : main_(main) {}

px::Stage& ShellPlayfieldHost::stage() {
    return main_.runtime().stage();
}
px::Tweener& ShellPlayfieldHost::tweens() {
    return main_.tweens();
}
px::FontLibrary& ShellPlayfieldHost::fonts() {
    return main_.fonts();
}
px::ArtLibrary& ShellPlayfieldHost::art() {
    return main_.art();
}
double ShellPlayfieldHost::deviceScale() const {
    return main_.scale();
}
bool ShellPlayfieldHost::testMode() const {
    return main_.testMode;
}
bool ShellPlayfieldHost::animating() const {
    return main_.animating;
}
void ShellPlayfieldHost::setAnimating(bool on) {
    main_.animating = on;
}

void ShellPlayfieldHost::applySnapText(px::DisplayObject& container,
                                       std::optional<std::string> text) {
    main_.applySnapText(container, std::move(text));
}

void ShellPlayfieldHost::playButtonSound() {
    main_.playButtonSound();
}
void ShellPlayfieldHost::playLetterSound(int n) {
    main_.playLetterSound(n);
}
void ShellPlayfieldHost::playWordFoundSound() {
    main_.playWordFoundSound();
}

void ShellPlayfieldHost::showToast(const std::string& text) {
    if (main_.mc_notification)
        main_.mc_notification->animateIn(text);
    else
        px::logLine("toast not made yet; not shown: " + text);
}

double ShellPlayfieldHost::playerIq() const {
    return main_.soData.iq();
}

std::int64_t ShellPlayfieldHost::hintStock() const {
    return main_.soData.hints();
}

void ShellPlayfieldHost::setHintStock(std::int64_t stock) {
    main_.soData.setHints(stock);
}

void ShellPlayfieldHost::saveProgress() {
    main_.saveXML();
}

}  // namespace pondrix
