/*
 * Mixes enveloped sine partials into a fixed-length buffer of samples. Each added partial sums
 * onto what is already there, so the order of adding hardly matters and the sum may exceed 1.
 * Scaling to a peak therefore belongs after the last partial, and the tail fade works on whatever
 * the buffer then holds.
 */
#include "tools/soundgen/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pondrix::soundgen {
namespace {

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, flat at both ends so that fades join without a corner.
double raisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

}  // namespace

Track::Track(double seconds)
    : samples_(static_cast<size_t>(std::max(0.0, seconds) * kSampleRate), 0.0f) {}

void Track::add(const Partial& p) {
    const double dt = 1.0 / kSampleRate;
    const auto first = static_cast<size_t>(std::max(0.0, p.start) * kSampleRate);
    const auto count = static_cast<size_t>(p.length * kSampleRate);
    const double releaseStart = p.length - p.release;
    double phase = 0.0;  // starting at zero phase keeps the onset free of a step
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        double env = p.amp;
        if (p.attack > 0 && t < p.attack) env *= raisedCosine(t / p.attack);
        // Decay counts from the end of the attack; one time constant later the level is about 37%
        // of the peak.
        if (p.decay > 0) env *= std::exp(-std::max(0.0, t - p.attack) / p.decay);
        if (p.release > 0 && t > releaseStart)
            env *= 1.0 - raisedCosine((t - releaseStart) / p.release);

        double freq = p.freq;
        if (p.glideTo > 0 && p.glideTime > 0) {
            const double g = std::min(1.0, t / p.glideTime);
            // Equal times give equal pitch ratios: halfway from 440 to 880 Hz is about 622 Hz.
            freq = p.freq * std::pow(p.glideTo / p.freq, g);
        }
        if (p.vibratoHz > 0 && t > p.vibratoDelay) {
            // The depth eases in over a tenth of a second so the vibrato does not jerk on.
            const double ease = std::min(1.0, (t - p.vibratoDelay) / 0.1);
            freq *= 1.0 + ease * p.vibratoDepth *
                              std::sin(2.0 * std::numbers::pi * p.vibratoHz * (t - p.vibratoDelay));
        }
        samples_[first + i] += static_cast<float>(env * std::sin(phase));
        // Summing phase step by step keeps the wave continuous while glide and vibrato change the
        // frequency.
        phase += 2.0 * std::numbers::pi * freq * dt;
        if (phase > 2.0 * std::numbers::pi) phase -= 2.0 * std::numbers::pi;
    }
}

void Track::normalise(float peak) {
    float largest = 0.0f;
    for (float s : samples_) largest = std::max(largest, std::abs(s));
    // Avoids dividing by zero on a silent or empty track.
    if (largest <= 0.0f) return;
    const float gain = peak / largest;
    for (float& s : samples_) s *= gain;
}

void Track::fadeTail(double seconds) {
    const auto n = std::min(samples_.size(), static_cast<size_t>(seconds * kSampleRate));
    if (n == 0) return;
    const size_t from = samples_.size() - n;
    for (size_t i = 0; i < n; ++i) {
        // Counting from i + 1 makes x exactly 1 on the last sample, which becomes zero.
        const double x = static_cast<double>(i + 1) / static_cast<double>(n);
        samples_[from + i] *= static_cast<float>(1.0 - raisedCosine(x));
    }
}

}  // namespace pondrix::soundgen
