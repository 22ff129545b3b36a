/*
 * Turns four moments of play into fixed requests to the sound player, each first asking the
 * progress document whether sounds are on, so a changed setting holds from the next sound.
 */
#include "shell/GameSounds.h"

#include <algorithm>
#include <string>

#include "engine/SoundPlayer.h"
#include "shell/ProgressDocument.h"

namespace pondrix {

GameSounds::GameSounds(px::SoundPlayer& player, const ProgressDocument& progress)
    : player_(player), progress_(progress) {}

bool GameSounds::enabled() const {
    // Until the progress document has loaded, the game stays silent.
    return progress_.loaded() && progress_.switchOn(ProgressDocument::Switch::Sounds);
}

void GameSounds::playButtonSound() {
    if (enabled()) player_.play("ButtonSound", 70, 1.0, 0);
}

void GameSounds::playLetterSound(int n) {
    if (!enabled() || n <= 0) return;
    // A swipe of 4 plays Sound4; one of 14 is capped to Sound11.
    player_.play("Sound" + std::to_string(std::min(n, 11)), 50, 0.25, 0.7);
}

void GameSounds::playWordFoundSound() {
    if (enabled()) player_.play("Sound_wordFound", 10, 0.15, 1.5);
}

void GameSounds::playLevelCompleteSound() {
    if (enabled()) player_.play("Sound_levelComplete", 10, 0.75, 2.0);
}

}  // namespace pondrix
