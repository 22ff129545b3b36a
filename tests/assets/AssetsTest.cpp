// Checks the shipped sounds, theme icons and SVG art: present, in the format the game loads,
// and free of the faults that would make them silent, blank, clicking or wrongly ordered.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pondrix {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(PONDRIX_SOURCE_DIR) / "assets";

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr asRgba(SDL_Surface* s) {
    SurfacePtr owned(s, SDL_FreeSurface);
    if (!s) return SurfacePtr(nullptr, SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

// Share of pixels that are at least faintly visible.
double coverage(SDL_Surface* rgba) {
    size_t visible = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) visible += row[4 * x + 3] > 16;
    }
    return static_cast<double>(visible) / (rgba->w * rgba->h);
}

std::string pixelBytes(SDL_Surface* rgba) {
    std::string bytes;
    for (int y = 0; y < rgba->h; ++y)
        bytes.append(static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                     static_cast<size_t>(rgba->w) * 4);
    return bytes;
}

// ---- Sounds ----------------------------------------------------------------------------

// The decoded samples of a WAV file, with the format SDL reports for it.
struct Wav {
    bool loaded = false;
    SDL_AudioSpec audio{};
    std::vector<int16_t> samples;
};

Wav loadWav(const fs::path& file) {
    Wav wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav.audio, &buffer, &length)) return wav;
    wav.loaded = true;
    if (wav.audio.format == AUDIO_S16LSB) {
        wav.samples.resize(length / 2);
        for (size_t i = 0; i < wav.samples.size(); ++i)
            wav.samples[i] = static_cast<int16_t>(buffer[2 * i] | (buffer[2 * i + 1] << 8));
    }
    SDL_FreeWAV(buffer);
    return wav;
}

int peakOf(const std::vector<int16_t>& s, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(int{s[i]}));
    return peak;
}

struct SoundCase {
    const char* name;
    int skipMs;  // where the game starts playing the sound
    int minMs, maxMs;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<SoundCase> soundCases() {
    std::vector<SoundCase> cases = {{"ButtonSound", 70, 150, 260},
                                    {"Sound_wordFound", 10, 800, 1300},
                                    {"Sound_levelComplete", 10, 1700, 2500}};
    static const char* const kLetters[] = {"Sound1", "Sound2",  "Sound3", "Sound4",
                                           "Sound5", "Sound6",  "Sound7", "Sound8",
                                           "Sound9", "Sound10", "Sound11"};
    for (const char* name : kLetters) cases.push_back({name, 50, 300, 450});
    return cases;
}

class SoundAsset : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundAsset, IsMono16BitAt44kHzOfTheExpectedLength) {
    const SoundCase& c = GetParam();
    const Wav wav = loadWav(kAssets / "sounds" / (std::string(c.name) + ".wav"));
    ASSERT_TRUE(wav.loaded) << SDL_GetError();
    EXPECT_EQ(wav.audio.freq, 44100);
    EXPECT_EQ(wav.audio.channels, 1);
    ASSERT_EQ(wav.audio.format, AUDIO_S16LSB);
    const double ms = static_cast<double>(wav.samples.size()) * 1000.0 / 44100.0;
    EXPECT_GE(ms, c.minMs);
    EXPECT_LE(ms, c.maxMs);
}

TEST_P(SoundAsset, IsAudibleUnclippedAndStartsAndEndsWithoutAClick) {
    const SoundCase& c = GetParam();
    const Wav wav = loadWav(kAssets / "sounds" / (std::string(c.name) + ".wav"));
    ASSERT_TRUE(wav.loaded && !wav.samples.empty());
    const auto& s = wav.samples;
    const int peak = peakOf(s, 0, s.size());
    EXPECT_GT(peak, 32767 / 8) << "too quiet to hear at the game's volumes";
    EXPECT_LT(peak, 32500) << "touches full scale: clipped";

    // Playback starts at the skip point: everything before it is never heard, so it must hold
    // nothing, and the wave must be at rest there or the start clicks.
    const size_t skip = static_cast<size_t>(c.skipMs) * 44100 / 1000;
    EXPECT_LT(peakOf(s, 0, skip + 1), 330) << "sound before the point where playback starts";
    EXPECT_GT(peakOf(s, skip, s.size()), peak * 99 / 100);
    // The last few milliseconds fade to silence, so the end does not click either.
    EXPECT_LT(peakOf(s, s.size() - 44, s.size()), 330);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundAsset, testing::ValuesIn(soundCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// The pitch of a letter tone, from zero crossings in its steady ring after the strike.
double ringFrequency(const std::vector<int16_t>& s) {
    const size_t from = 44100 * 130 / 1000, to = 44100 * 250 / 1000;
    int crossings = 0;
    for (size_t i = from + 1; i < std::min(to, s.size()); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    return crossings / 2.0 / ((to - from) / 44100.0);
}

TEST(LetterSounds, RiseInPitchWithTheNumberOfLetters) {
    double previous = 0;
    for (int n = 1; n <= 11; ++n) {
        const Wav wav = loadWav(kAssets / "sounds" / ("Sound" + std::to_string(n) + ".wav"));
        ASSERT_TRUE(wav.loaded) << n;
        const double hz = ringFrequency(wav.samples);
        EXPECT_GT(hz, previous * 1.05) << "Sound" << n << " is not higher than Sound" << n - 1;
        previous = hz;
    }
}

// ---- Theme icons -----------------------------------------------------------------------

TEST(ThemeIcons, SeventyFiveDistinctVisibleSquaresNumberedFromOne) {
    std::set<std::string> seen;
    for (int n = 1; n <= 75; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.png", n);
        const fs::path file = kAssets / "icons" / name;
        SurfacePtr icon = asRgba(IMG_Load(file.string().c_str()));
        ASSERT_TRUE(icon) << name << ": " << IMG_GetError();
        EXPECT_EQ(icon->w, 128) << name;
        EXPECT_EQ(icon->h, 128) << name;
        EXPECT_GT(coverage(icon.get()), 0.2) << name << " is blank or nearly so";
        EXPECT_TRUE(seen.insert(pixelBytes(icon.get())).second) << name << " repeats an icon";
    }
    EXPECT_FALSE(fs::exists(kAssets / "icons" / "76.png")) << "more icons than themes";
}

// The icon of a theme is found by position, so the table must list each position once, in
// order, each with its own theme and emoji.
TEST(ThemeIcons, TableHasOneRowPerPositionInOrder) {
    std::ifstream in(kAssets / "icons" / "icons.txt");
    ASSERT_TRUE(in);
    std::set<std::string> themes, emoji;
    std::string line;
    int expected = 1;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream row(line);
        std::string number, theme, codes;
        std::getline(row, number, '\t');
        std::getline(row, theme, '\t');
        std::getline(row, codes);
        EXPECT_EQ(std::stoi(number), expected) << line;
        EXPECT_TRUE(codes.starts_with("U+")) << line;
        EXPECT_TRUE(themes.insert(theme).second) << "theme twice: " << theme;
        EXPECT_TRUE(emoji.insert(codes).second) << "emoji twice: " << codes;
        ++expected;
    }
    EXPECT_EQ(expected - 1, 75);
}

// ---- SVG art ---------------------------------------------------------------------------

std::vector<fs::path> svgFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kAssets / "art"))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(SvgArt, EveryPieceTheScreensUseIsThere) {
    for (const char* name :
         {"logo", "brain", "hint",  "play",  "back",    "settings", "trophy",   "share",
          "star", "lock",  "tick",  "hand",  "restart", "ask",      "sound_on", "sound_off",
          "bell", "mail",  "thumb", "video", "gift",    "close"})
        EXPECT_TRUE(fs::exists(kAssets / "art" / (std::string(name) + ".svg"))) << name;
}

TEST(SvgArt, EveryFileRendersVisiblyAt64Pixels) {
    const auto files = svgFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        ASSERT_TRUE(rw) << file;
        SurfacePtr art = asRgba(IMG_LoadSizedSVG_RW(rw, 64, 64));
        SDL_RWclose(rw);
        ASSERT_TRUE(art) << file << ": " << IMG_GetError();
        EXPECT_EQ(art->w, 64) << file;
        EXPECT_EQ(art->h, 64) << file;
        // A main shape the renderer dropped leaves only highlights: far too little to see.
        EXPECT_GT(coverage(art.get()), 0.2) << file << " renders (nearly) transparent";
    }
}

// The SVG renderer ignores text and draws bounding-box gradients given as plain fractions in
// one flat colour; art written that way looks fine in an editor and wrong in the game.
TEST(SvgArt, UsesOnlyWhatTheRendererDraws) {
    for (const auto& file : svgFiles()) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.string().c_str())) << file << " is not well-formed";
        const auto svg = doc.child("svg");
        EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 128 128") << file;
        EXPECT_FALSE(svg.find_node([](pugi::xml_node n) {
            return std::string_view(n.name()) == "text";
        })) << file
            << " has text";
        for (const auto& hit : svg.select_nodes("//linearGradient | //radialGradient")) {
            const auto g = hit.node();
            if (std::string_view(g.attribute("gradientUnits").value()) == "userSpaceOnUse")
                continue;
            for (const char* a : {"x1", "y1", "x2", "y2", "cx", "cy", "r"}) {
                const std::string_view v = g.attribute(a).value();
                EXPECT_TRUE(v.empty() || v.ends_with('%'))
                    << file << ": gradient " << g.attribute("id").value() << " " << a << "=" << v;
            }
        }
    }
}

}  // namespace
}  // namespace pondrix
