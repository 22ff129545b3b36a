#pragma once
// Writes mono 16-bit PCM WAV files, the one format the game's sounds ship in.

#include <filesystem>
#include <span>
#include <string>

namespace pondrix::soundgen {

/// Writes samples (floats in [-1, 1], clamped beyond) as a 16-bit mono PCM WAV at sampleRate.
/// Returns false and fills error when the file cannot be written.
bool writeWav16Mono(const std::filesystem::path& path, std::span<const float> samples,
                    int sampleRate, std::string& error);

}  // namespace pondrix::soundgen
