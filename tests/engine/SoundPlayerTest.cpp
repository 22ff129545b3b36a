/*
 * Drives SoundPlayer with short generated tones and checks it from two sides: what it reports
 * through onPlay and playing, and what SDL_mixer says of its channels. Fades, delayed opening and
 * other timed work move only when a test advances the event loop, while the sounds themselves run
 * out in real time on SDL's audio thread. The audio driver is chosen through an environment
 * variable shared by the whole process, so the tests that change it put it back at the end.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Runtime.h"
#include "engine/SoundPlayer.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

// A 16-bit stereo PCM sine tone at 44.1 kHz.
void writeTone(const std::string& path, double seconds) {
    // A frame is one 16-bit sample for each of two channels, 4 bytes: 3 seconds make 132300
    // frames, or 529200 bytes of data.
    const std::uint32_t rate = 44100, frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 4;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, and the samples follow.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(2);
    // Sample rate, bytes per second, bytes per frame and bits per sample must agree with one
    // another and with the loop below.
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        auto s = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate));
        u16(static_cast<std::uint16_t>(s));
        u16(static_cast<std::uint16_t>(s));
    }
}

// The members depend on their order: the folder comes first, assets fills it with sounds, and the
// player takes the path and the loop. They are destroyed in reverse, so the player goes while its
// loop and files still exist.
class SoundPlayerTest : public ::testing::Test {
protected:
    // Writes one sound long enough to outlast a test's checks and one short enough to end while a
    // test waits.
    static std::string makeAssets(const test::TempFolder& dir) {
        std::filesystem::create_directories(dir / "sounds");
        writeTone(dir / "sounds/Long.wav", 3.0);
        writeTone(dir / "sounds/Tick.wav", 0.05);
        return dir.path();
    }
    test::TempFolder dir;
    std::string assets = makeAssets(dir);
    EventLoop loop;
    SoundPlayer player{assets, loop};
};

TEST_F(SoundPlayerTest, EachRequestIsReportedAndPlaysItsOwnInstanceFromItsOffset) {
    ASSERT_TRUE(player.audible());
    std::vector<SoundPlay> reported;
    player.onPlay().connect([&](const SoundPlay& p) { reported.push_back(p); });

    struct Case {
        SoundPlay play;
        bool sounds;
    };
    // The sounding cases stand first, so that entry i of playing() can be checked against case i
    // further down.
    const std::vector<Case> cases = {
        {{"Long", 70, 1, 0}, true},
        {{"Long", 50, 0.25, 0.7}, true},
        {{"Long", 0, 0.5, 0}, true},
        {{"Long", 10, 3.0, 0}, true},    // a volume above 1 plays at full volume
        {{"Tick", 1000, 1, 0}, false},   // the offset lies past the end
        {{"Nowhere", 10, 1, 0}, false},  // no such asset
    };
    for (const auto& c : cases)
        player.play(c.play.name, c.play.offsetMs, c.play.volume, c.play.fadeSec);

    // Requests that make no sound are reported too, with the values as asked: the volume of 3.0 is
    // not cut to 1 here.
    ASSERT_EQ(reported.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(reported[i].name, cases[i].play.name);
        EXPECT_EQ(reported[i].offsetMs, cases[i].play.offsetMs);
        EXPECT_EQ(reported[i].volume, cases[i].play.volume);
        EXPECT_EQ(reported[i].fadeSec, cases[i].play.fadeSec);
    }

    // The mixer's own view of the channels: one per sounding request, each starting at its
    // offset on a whole sample frame, at its volume.
    Mix_Chunk* whole = Mix_LoadWAV((dir / "sounds/Long.wav").c_str());
    // SDL_mixer converts a loaded file to the device's format, so byte lengths are compared with
    // this chunk and not with the file's.
    ASSERT_NE(whole, nullptr);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The bit size comes from the device's format: 16 bits in stereo give 16 / 8 * 2 = 4 bytes a
    // frame.
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;

    auto playing = player.playing();
    ASSERT_EQ(playing.size(), 4u);
    for (std::size_t i = 0; i < playing.size(); ++i) {
        SCOPED_TRACE(i);
        const SoundPlay& asked = cases[i].play;
        ASSERT_TRUE(cases[i].sounds);
        EXPECT_EQ(playing[i].name, asked.name);
        EXPECT_NEAR(playing[i].volume, std::min(asked.volume, 1.0), 1e-9);
        // A volume of -1 asks for the channel's volume without changing it; 0.25 of
        // MIX_MAX_VOLUME, 128, is 32.
        EXPECT_EQ(Mix_Volume(playing[i].channel, -1),
                  std::lround(std::min(asked.volume, 1.0) * MIX_MAX_VOLUME));
        Mix_Chunk* sounding = Mix_GetChunk(playing[i].channel);
        ASSERT_NE(sounding, nullptr);
        // The offset shows as missing length: at 44100 Hz, 50 ms is 2205 frames, so with 4-byte
        // frames the sounding chunk is 8820 bytes shorter than the whole.
        const long skipped = static_cast<long>(whole->alen) - static_cast<long>(sounding->alen);
        EXPECT_EQ(skipped % frameBytes, 0);
        EXPECT_EQ(skipped / frameBytes, std::lround(asked.offsetMs * frequency / 1000.0));
    }
    Mix_FreeChunk(whole);
}

TEST_F(SoundPlayerTest, AMissingOrRefusedAssetIsLoggedOnceAndHarmless) {
    test::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        player.play("Sound12", 50, 0.25, 0.7);
        // From inside the sounds folder this path leads back to a tone that exists, so the silence
        // comes from the name being refused.
        player.play("../sounds/Long", 0, 1, 0);
    }
    loop.advance(100);
    EXPECT_TRUE(player.playing().empty());
    EXPECT_EQ(log.count("Sound12"), 1);
    EXPECT_EQ(log.count("../sounds/Long"), 1);
    player.play("Long", 0, 1, 0);  // the player still works
    EXPECT_EQ(player.playing().size(), 1u);
}

TEST_F(SoundPlayerTest, AFadeLowersTheVolumeLinearlyAndThenStopsTheInstance) {
    player.play("Long", 10, 0.8, 0.5);
    player.play("Long", 10, 0.6, 0);  // no fade: it goes on
    auto playing = player.playing();
    ASSERT_EQ(playing.size(), 2u);
    const int fading = playing[0].channel;

    // Half of the 0.5 second fade has passed, so 0.8 has sunk to 0.4; the sound without a fade
    // keeps its 0.6.
    loop.advance(250);
    playing = player.playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_NEAR(playing[0].volume, 0.4, 0.02);
    EXPECT_NEAR(Mix_Volume(fading, -1), 0.4 * MIX_MAX_VOLUME, 2);
    EXPECT_NEAR(playing[1].volume, 0.6, 1e-9);

    // At 550 ms in all the fade is over. The tone lasts 3 seconds, so it is the fade that ends it,
    // not the end of the file.
    loop.advance(300);
    playing = player.playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_NE(playing[0].channel, fading);
    EXPECT_EQ(Mix_Playing(fading), 0);
}

TEST_F(SoundPlayerTest, AnInstanceThatEndsIsReleasedAndItsChannelReused) {
    // More requests than channels: those past the limit are dropped, not queued.
    for (int i = 0; i < SoundPlayer::kChannels + 4; ++i) player.play("Tick", 10, 1, 0);
    // Checked straight after the requests: starting 10 ms in, a tick has only about 40 ms left to
    // sound.
    EXPECT_EQ(player.playing().size(), static_cast<std::size_t>(SoundPlayer::kChannels));

    // The dummy audio device plays in real time: the 50 ms sounds end by themselves.
    for (int i = 0; i < 200 && !player.playing().empty(); ++i) {
        // Sleeping lets the audio thread play on, and advancing the loop gives the player its
        // turn. The 200 rounds cap the wait at roughly 2 seconds if a sound never ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        loop.advance(16);
    }
    EXPECT_TRUE(player.playing().empty());
    player.play("Long", 20, 1, 0);
    EXPECT_EQ(player.playing().size(), 1u);
}

TEST(SoundPlayerSilent, WithoutAnAudioDeviceRequestsAreStillReported) {
    test::TempFolder dir;
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because setenv may invalidate the pointer from getenv; afterwards the
    // pointer only tells whether the variable was set.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EventLoop loop;
    test::LogCapture log;
    {
        SoundPlayer player(dir.path(), loop);
        EXPECT_FALSE(player.audible());
        int reports = 0;
        player.onPlay().connect([&](const SoundPlay&) { ++reports; });
        player.play("ButtonSound", 70, 1, 0);
        player.play("Sound3", 50, 0.25, 0.7);
        loop.advance(1000);
        // The folder holds no sounds at all, and both requests are still reported.
        EXPECT_EQ(reports, 2);
        EXPECT_TRUE(player.playing().empty());
    }
    // Two requests and a second of loop time leave a single message about playing silently.
    EXPECT_EQ(log.count("silently"), 1);
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

// A headless run plays on SDL's silent driver without trying a sound device first, so a
// machine without sound prints no device errors; a driver named in the environment still wins.
TEST(SoundPlayerSilent, AHeadlessRunPlaysSilentlyWithoutTryingADevice) {
    test::TempFolder dir;
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    unsetenv("SDL_AUDIODRIVER");
    ::testing::internal::CaptureStderr();
    {
        RuntimeOptions o;
        o.dataDir = dir.path();
        Runtime runtime(o);
        SoundPlayer player(dir.path(), runtime.loop());
        EXPECT_TRUE(player.audible());
        // SDL returns null when no driver is running; the empty string then fails the comparison
        // instead of handing it a null.
        const char* driver = SDL_GetCurrentAudioDriver();
        EXPECT_STREQ(driver ? driver : "", "dummy");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("ALSA"), std::string::npos) << err;
    // The variable was removed above, so if it was not set before there is nothing to put back.
    if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

// A player asked to open its device later is silent until then, reporting what it is asked to
// play, and plays from then on; one that goes before that never opens the device, and the
// frame that would have opened it runs safely.
TEST(SoundPlayerOpening, OpensLaterWhenAskedAndNotBefore) {
    struct Case {
        const char* what;
        SoundPlayer::Opening opening;
        bool audibleAtOnce;
    };
    const Case cases[] = {{"now", SoundPlayer::Opening::Now, true},
                          {"later", SoundPlayer::Opening::Later, false}};
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "sounds");
    writeTone(dir / "sounds/Tick.wav", 0.05);
    RuntimeOptions o;
    o.dataDir = dir.path();
    Runtime runtime(o);  // headless: SDL's silent driver
    // The loop is stepped to 20 ms before this delay and then 40 ms on, to 20 ms past it, which
    // brackets the moment of opening.
    const double wait = SoundPlayer::kOpenLaterMs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            SoundPlayer player(dir.path(), runtime.loop(), c.opening);
            int reports = 0;
            player.onPlay().connect([&](const SoundPlay&) { ++reports; });
            EXPECT_EQ(player.audible(), c.audibleAtOnce);
            player.play("Tick");
            // A request made before the device opens is reported but starts nothing.
            EXPECT_EQ(player.playing().size(), c.audibleAtOnce ? 1u : 0u);
            runtime.loop().advance(wait - 20);
            EXPECT_EQ(player.audible(), c.audibleAtOnce) << "opened before its time";
            runtime.loop().advance(40);
            EXPECT_TRUE(player.audible());
            player.play("Tick");
            // Not an exact count: the loop's clock jumps without real time passing, so in the
            // first case the earlier tick may still be sounding.
            EXPECT_FALSE(player.playing().empty());
            EXPECT_EQ(reports, 2);
        }
        // The runtime is still alive here, so it is the player's end that shuts SDL's audio down.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device stays open";
        { SoundPlayer gone(dir.path(), runtime.loop(), c.opening); }
        // Runs the loop past the moment the departed player would have opened the device; the loop
        // outlives it, so a leftover timer would fire here.
        runtime.loop().advance(wait + 20);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened after the player went";
    }
}

}  // namespace
}  // namespace px
