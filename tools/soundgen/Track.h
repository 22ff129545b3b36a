#pragma once
// A mono sample buffer that sound voices are mixed into, at the rate of the shipped sounds.

#include <span>
#include <vector>

namespace pondrix::soundgen {

/// One sine component of a voice: its pitch, loudness and envelope, times in seconds.
struct Partial {
    double freq = 440.0;        ///< starting frequency in Hz
    double glideTo = 0.0;       ///< frequency reached after glideTime (0 keeps freq)
    double glideTime = 0.0;     ///< seconds of the exponential pitch glide
    double amp = 1.0;           ///< peak amplitude
    double start = 0.0;         ///< onset, seconds from the start of the track
    double length = 0.3;        ///< seconds from onset until the partial is silent
    double attack = 0.003;      ///< raised-cosine rise from silence
    double decay = 0.0;         ///< time constant of the exponential decay (0 holds the level)
    double release = 0.02;      ///< raised-cosine fall to silence at the end of length
    double vibratoHz = 0.0;     ///< vibrato rate, starting after vibratoDelay
    double vibratoDepth = 0.0;  ///< vibrato depth as a fraction of the frequency
    /// Seconds after onset before the vibrato starts.
    double vibratoDelay = 0.15;
};

/// A fixed-length mono track at 44.1 kHz; partials add into it, then it is scaled once.
class Track {
public:
    /// Samples per second, the rate of the shipped sounds.
    static constexpr int kSampleRate = 44100;

    /// Creates a silent track of the given length in seconds.
    explicit Track(double seconds);

    /// Mixes one partial into the track; anything past the track's end is dropped.
    void add(const Partial& partial);

    /// Scales the whole track so that its largest magnitude is peak (a silent track stays silent).
    void normalise(float peak);

    /// Brings the last seconds of the track smoothly to zero, so playback never ends on a step.
    void fadeTail(double seconds);

    /// The mixed samples, nominally within [-1, 1].
    std::span<const float> samples() const { return samples_; }

private:
    std::vector<float> samples_;
};

}  // namespace pondrix::soundgen
