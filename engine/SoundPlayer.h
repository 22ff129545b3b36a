#pragma once
// The game's sound effects: named assets played from an offset, at a volume, with an
// optional fade to silence. Without an audio device the game goes on silently.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/Signal.h"

struct Mix_Chunk;

namespace px {

/// One play request, as asked for.
struct SoundPlay {
    std::string name;     ///< the sound asset's name
    double offsetMs = 0;  ///< where in the sound it starts
    double volume = 1;    ///< 0..1
    double fadeSec = 0;   ///< seconds of the fade to silence, 0 for none
};

/// One instance that is playing now.
struct PlayingSound {
    std::string name;   ///< the sound asset's name
    int channel = -1;   ///< the mixer channel it plays on
    double volume = 0;  ///< the channel's volume now, 0..1
};

/// Plays sounds from "<assets>/sounds/<Name>.wav" or ".ogg" through SDL_mixer. Opens the
/// audio device itself; only one player may exist at a time. The loop must outlive it.
class SoundPlayer {
public:
    /// When the audio device is opened.
    enum class Opening {
        Now,    ///< in the constructor
        Later,  ///< kOpenLaterMs into the loop's time, once a window has shown its first frames
    };
    /// How long an opening Later waits.
    static constexpr double kOpenLaterMs = 50;
    /// Opens the audio device (44.1 kHz stereo); when that fails it logs once and stays silent.
    /// Until the device is open, requests are reported and not heard.
    SoundPlayer(std::string assetsFolder, EventLoop& loop, Opening opening = Opening::Now);
    /// Stops every sound and closes the device.
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Plays a new instance of name (instances already playing go on), starting offsetMs into
    /// the sound, at volume 0..1; fadeSec above 0 lowers it linearly to silence over that time.
    /// A missing asset is logged once and ignored.
    void play(const std::string& name, double offsetMs = 0, double volume = 1, double fadeSec = 0);
    /// Stops every playing instance.
    void stopAll();
    /// Whether the audio device is open.
    bool audible() const { return audible_; }
    /// The instances playing now.
    std::vector<PlayingSound> playing() const;
    /// Emits every play request, also while silent or for missing assets.
    Signal<const SoundPlay&>& onPlay() { return onPlay_; }

    /// Channels mixed at once; a request finding all of them busy is dropped.
    static constexpr int kChannels = 32;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Instance {
        bool active = false;
        std::string name;
        ChunkPtr view;  // the part of a cached chunk after the offset, or null
        double startVolume = 0;
        double volume = 0;
        double fadeSec = 0;
        double elapsedSec = 0;
    };

    void openDevice();
    Mix_Chunk* chunk(const std::string& name);
    void frame(double dtMs);
    void finish(int channel);
    void setChannelVolume(int channel, double volume);

    std::string assets_;
    EventLoop& loop_;
    bool audioSubsystem_ = false;  // this player started SDL's audio and must stop it
    int mixerFlags_ = 0;           // decoders this player initialised
    bool audible_ = false;
    int bytesPerFrame_ = 4;
    int frequency_ = 44100;
    std::map<std::string, ChunkPtr> chunks_;  // null for names that failed to load
    std::array<Instance, kChannels> instances_;
    bool warnedBusy_ = false;
    Signal<const SoundPlay&> onPlay_;
    ListenerId frameListener_ = 0;
    TaskId opening_ = 0;  // the pending opening of the device, or 0
};

}  // namespace px
