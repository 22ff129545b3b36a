#include "tools/soundgen/Voices.h"

#include <algorithm>
#include <cmath>

namespace pondrix::soundgen {
namespace {

// Overtones above this are left out: they sound harsh on phone speakers.
constexpr double kTopHz = 9000.0;

// Fades an overtone's weight out as it nears the top of the useful band.
double bandWeight(double hz) {
    return std::clamp((kTopHz - hz) / 3000.0, 0.0, 1.0);
}

}  // namespace

double noteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void addMallet(Track& track, double start, double freq, double amp, double length) {
    // Low bars ring longer than high ones, as on a real marimba.
    const double ring = std::clamp(0.16 - (freq - 400.0) * 0.00004, 0.07, 0.16);
    track.add({.freq = freq,
               .amp = amp,
               .start = start,
               .length = length,
               .attack = 0.004,
               .decay = ring,
               .release = length * 0.3});
    // The tuned fourth-harmonic overtone of a marimba bar, gone within a few tens of ms.
    track.add({.freq = freq * 4.0,
               .amp = amp * 0.28 * bandWeight(freq * 4.0),
               .start = start,
               .length = std::min(length, 0.2),
               .attack = 0.002,
               .decay = 0.028,
               .release = 0.05});
    // A faint inharmonic tick of the mallet head, which gives the strike its wooden edge.
    track.add({.freq = freq * 9.2,
               .amp = amp * 0.06 * bandWeight(freq * 9.2),
               .start = start,
               .length = 0.05,
               .attack = 0.0015,
               .decay = 0.008,
               .release = 0.02});
}

void addChime(Track& track, double start, double freq, double amp, double length) {
    const double release = std::min(0.25, length * 0.4);
    // Two fundamentals a hair apart beat slowly, which makes the chime shimmer.
    track.add({.freq = freq,
               .amp = amp * 0.6,
               .start = start,
               .length = length,
               .attack = 0.003,
               .decay = 0.42,
               .release = release});
    track.add({.freq = freq * 1.0025,
               .amp = amp * 0.4,
               .start = start,
               .length = length,
               .attack = 0.003,
               .decay = 0.42,
               .release = release});
    track.add({.freq = freq * 2.0,
               .amp = amp * 0.22 * bandWeight(freq * 2.0),
               .start = start,
               .length = length,
               .attack = 0.002,
               .decay = 0.16,
               .release = release});
    track.add({.freq = freq * 3.0,
               .amp = amp * 0.09 * bandWeight(freq * 3.0),
               .start = start,
               .length = std::min(length, 0.4),
               .attack = 0.002,
               .decay = 0.06,
               .release = 0.1});
}

void addHorn(Track& track, double start, double freq, double amp, double length) {
    const bool longNote = length > 0.25;
    for (int k = 1; k <= 8; ++k) {
        const double hz = freq * k;
        const double weight = bandWeight(hz) / std::pow(static_cast<double>(k), 1.6);
        if (weight <= 0.001) continue;
        // Upper harmonics arrive a little later than the fundamental: the soft brassy swell.
        track.add({.freq = hz,
                   .amp = amp * weight,
                   .start = start,
                   .length = length,
                   .attack = 0.02 + 0.006 * k,
                   .decay = longNote ? 1.6 : 0.0,
                   .release = std::min(0.08, length * 0.35),
                   .vibratoHz = longNote ? 5.5 : 0.0,
                   .vibratoDepth = 0.0035,
                   .vibratoDelay = 0.18});
    }
}

void addBubblePop(Track& track, double start, double amp, double length) {
    track.add({.freq = 430.0,
               .glideTo = 1150.0,
               .glideTime = 0.045,
               .amp = amp,
               .start = start,
               .length = length,
               .attack = 0.002,
               .decay = 0.024,
               .release = length * 0.5});
    track.add({.freq = 210.0,
               .amp = amp * 0.35,
               .start = start,
               .length = length * 0.6,
               .attack = 0.002,
               .decay = 0.014,
               .release = length * 0.3});
}

}  // namespace pondrix::soundgen
