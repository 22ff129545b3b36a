#pragma once
// The game's four sounds with their start offsets, volumes and fades, silent while the
// player has turned sounds off.

namespace px {
class SoundPlayer;
}

namespace pondrix {

class ProgressDocument;

/// Plays the button, letter, word-found and level-complete sounds. The player and the
/// progress document must outlive it.
class GameSounds {
public:
    /// Plays through player, silent while the progress document turns sound off.
    GameSounds(px::SoundPlayer& player, const ProgressDocument& progress);

    /// The tap of a button.
    void playButtonSound();
    /// The tone for a swipe of n letters: none for 0, the eleven-letter tone above 11.
    void playLetterSound(int n);
    /// The chime of a word found.
    void playWordFoundSound();
    /// The fanfare of a level solved.
    void playLevelCompleteSound();

private:
    bool enabled() const;
    px::SoundPlayer& player_;
    const ProgressDocument& progress_;
};

}  // namespace pondrix
