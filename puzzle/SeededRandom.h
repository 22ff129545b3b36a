#pragma once
// The random source of content generation: a Mersenne twister seeded explicitly, with its own
// small helpers instead of the standard distributions, whose results differ between standard
// libraries. The same seed gives the same content wherever the generator runs.

#include <cstdint>
#include <random>

namespace pondrix {

/// The content generator's random source, the same for a seed on every platform.
class SeededRandom {
public:
    /// A source started from `seed`.
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    /// A whole number from 0 to n - 1 (0 when n is 0), without modulo bias.
    std::uint32_t below(std::uint32_t n) {
        if (n <= 1) return 0;
        // Reject the top partial stretch of the 32-bit range so every value is equally likely.
        const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % n);
        std::uint32_t x;
        do {
            x = static_cast<std::uint32_t>(engine_());
        } while (x >= limit);
        return x % n;
    }

    /// A number from 0 up to but not including 1.
    double unit() { return static_cast<double>(engine_()) / 4294967296.0; }

    /// True with probability p.
    bool chance(double p) { return unit() < p; }

    /// Mixes numbers into one seed, so that each puzzle of a document has a seed of its own that
    /// does not change when other puzzles are added or regenerated.
    static std::uint32_t mix(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0,
                             std::uint64_t d = 0) {
        std::uint64_t h = 0x243F6A8885A308D3ull;
        for (std::uint64_t v : {a, b, c, d}) {
            h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h ^= h >> 30;
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 27;
        }
        return static_cast<std::uint32_t>(h ^ (h >> 32));
    }

private:
    std::mt19937 engine_;
};

}  // namespace pondrix
