#pragma once
// The instruments of the game's sounds, each a small set of partials added into a track.
// Times are seconds from the start of the track; amp is the voice's loudest partial.

#include "tools/soundgen/Track.h"

namespace pondrix::soundgen {

/// A soft wooden bar struck by a mallet: a round fundamental and a quickly fading overtone.
void addMallet(Track& track, double start, double freq, double amp, double length);

/// A bright glassy chime with a slow shimmer, for celebrations.
void addChime(Track& track, double start, double freq, double amp, double length);

/// A mellow horn note with a gentle swell and, on long notes, a light vibrato.
void addHorn(Track& track, double start, double freq, double amp, double length);

/// A water-drop pop: a short upward pitch glide over a soft low thump.
void addBubblePop(Track& track, double start, double amp, double length);

/// The frequency of a note given in semitones from A4 (440 Hz).
double noteHz(int semitonesFromA4);

}  // namespace pondrix::soundgen
