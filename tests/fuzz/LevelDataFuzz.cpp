// The level data reader on outside text, and the reads the game makes of what it accepts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pondrix::LevelData levels;
    std::string reason;
    if (!levels.parse(text, reason)) return 0;
    for (std::size_t l = 0; l < levels.levelCount(); ++l)
        for (std::size_t q = 0; q < pondrix::LevelData::kGamesPerLevel; ++q)
            (void)levels.game(l, q).text().get();
    return 0;
}
