// pondrix-soundgen: writes the game's sound assets as WAV files into a folder.
// Usage: pondrix-soundgen OUTPUT_FOLDER
// The output is the same on every run, so the committed files can be regenerated at will.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/soundgen/SoundBank.h"
#include "tools/soundgen/Track.h"
#include "tools/soundgen/WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "pondrix-soundgen: cannot use folder %s\n", folder.string().c_str());
        return 1;
    }
    int failures = 0;
    for (const auto& sound : pondrix::soundgen::buildSoundBank()) {
        std::string error;
        const auto path = folder / (sound.name + ".wav");
        if (!pondrix::soundgen::writeWav16Mono(path, sound.samples,
                                               pondrix::soundgen::Track::kSampleRate, error)) {
            std::fprintf(stderr, "pondrix-soundgen: %s\n", error.c_str());
            ++failures;
            continue;
        }
        std::printf(
            "%s: %.3f s\n", path.string().c_str(),
            static_cast<double>(sound.samples.size()) / pondrix::soundgen::Track::kSampleRate);
    }
    return failures == 0 ? 0 : 1;
}
