#pragma once
// The game's named sound assets, composed from the voices.

#include <string>
#include <vector>

namespace pondrix::soundgen {

/// One finished sound: the asset name (file name without ".wav") and its samples at 44.1 kHz.
struct NamedSound {
    /// The asset name, without ".wav".
    std::string name;
    /// Mono samples at Track::kSampleRate.
    std::vector<float> samples;
};

/// Composes every sound asset of the game, always to the same samples.
std::vector<NamedSound> buildSoundBank();

}  // namespace pondrix::soundgen
