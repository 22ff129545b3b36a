#include "tools/soundgen/SoundBank.h"

#include <array>
#include <span>

#include "tools/soundgen/Track.h"
#include "tools/soundgen/Voices.h"

namespace pondrix::soundgen {
namespace {

// The game starts each sound a little way in (to skip decoder warm-up on phones). The audible
// part begins just after that point, so playback never starts mid-wave with a click.
constexpr double kMargin = 0.002;
constexpr double kButtonSkip = 0.070;
constexpr double kLetterSkip = 0.050;
constexpr double kCelebrationSkip = 0.010;

// Semitones from A4 of the notes used below.
constexpr int G4 = -2, A4 = 0, C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, D6 = 17, E6 = 19,
              G6 = 22, C4 = -9, C3 = -21, C7 = 27, E7 = 31, G7 = 34;

NamedSound finish(std::string name, Track& track, float peak) {
    track.normalise(peak);
    track.fadeTail(0.005);
    const auto s = track.samples();
    return {std::move(name), std::vector<float>(s.begin(), s.end())};
}

NamedSound buttonSound() {
    const double onset = kButtonSkip + kMargin;
    Track track(onset + 0.12);
    addBubblePop(track, onset, 1.0, 0.12);
    return finish("ButtonSound", track, 0.6f);
}

// Letter tones climb a major pentatonic scale, so a longer swipe always sounds higher.
NamedSound letterSound(int n) {
    static constexpr std::array<int, 11> kScale = {G4, A4, C5, D5, E5, G5, A5, C6, D6, E6, G6};
    const double onset = kLetterSkip + kMargin;
    Track track(onset + 0.3);
    addMallet(track, onset, noteHz(kScale[static_cast<size_t>(n - 1)]), 1.0, 0.3);
    return finish("Sound" + std::to_string(n), track, 0.85f);
}

NamedSound wordFoundSound() {
    static constexpr std::array<int, 5> kArpeggio = {G5, C6, E6, G6, C7};
    const double onset = kCelebrationSkip + kMargin;
    Track track(onset + 1.0);
    for (size_t i = 0; i < kArpeggio.size(); ++i) {
        const double at = onset + 0.075 * static_cast<double>(i);
        const double amp = 0.8 + 0.05 * static_cast<double>(i);
        addChime(track, at, noteHz(kArpeggio[i]), amp, onset + 1.0 - at);
    }
    return finish("Sound_wordFound", track, 0.85f);
}

// "Ta-da-da-daa, da-daaa": a quick pickup up the C major triad into a held, sparkling chord.
NamedSound levelCompleteSound() {
    const double t0 = kCelebrationSkip + kMargin;
    const double total = t0 + 2.0;
    Track track(total);
    struct Note {
        int pitch;
        double at, length;
    };
    static constexpr std::array<Note, 5> kPickup = {
        {{G4, 0.00, 0.11}, {C5, 0.12, 0.11}, {E5, 0.24, 0.11}, {G5, 0.36, 0.30}, {E5, 0.68, 0.12}}};
    for (const Note& n : kPickup) addHorn(track, t0 + n.at, noteHz(n.pitch), 0.8, n.length);

    const double chordAt = t0 + 0.82;
    const double chordLength = total - chordAt;
    for (int pitch : {C4, E5, G5, C6}) addHorn(track, chordAt, noteHz(pitch), 0.55, chordLength);
    addMallet(track, chordAt, noteHz(C3), 0.7, 0.6);
    for (size_t i = 0; i < 3; ++i) {
        const double at = chordAt + 0.1 + 0.09 * static_cast<double>(i);
        addChime(track, at, noteHz(std::array{C7, E7, G7}[i]), 0.18, total - at);
    }
    track.fadeTail(0.35);
    return finish("Sound_levelComplete", track, 0.85f);
}

}  // namespace

std::vector<NamedSound> buildSoundBank() {
    std::vector<NamedSound> bank;
    bank.push_back(buttonSound());
    for (int n = 1; n <= 11; ++n) bank.push_back(letterSound(n));
    bank.push_back(wordFoundSound());
    bank.push_back(levelCompleteSound());
    return bank;
}

}  // namespace pondrix::soundgen
