#include "engine/SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"

namespace px {
namespace {

// Asset names come from game code, but they become file names: keep them plain.
bool plainName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

double unit(double v) {
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

double nonNegative(double v) {
    return std::isfinite(v) ? std::max(v, 0.0) : 0.0;
}

}  // namespace

void SoundPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SoundPlayer::SoundPlayer(std::string assetsFolder, EventLoop& loop, Opening opening)
    : assets_(std::move(assetsFolder)), loop_(loop) {
    if (opening == Opening::Now) {
        openDevice();
        return;
    }
    opening_ = loop_.callLater(kOpenLaterMs, [this] {
        opening_ = 0;
        openDevice();
    });
}

void SoundPlayer::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("sound: no audio (") + SDL_GetError() + "); playing silently");
        return;
    }
    audioSubsystem_ = true;
    mixerFlags_ = Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine(std::string("sound: cannot open the audio device (") + Mix_GetError() +
                "); playing silently");
        return;
    }
    Mix_AllocateChannels(kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0) {
        frequency_ = frequency;
        bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    }
    audible_ = true;
    frameListener_ = loop_.onFrame().connect([this](double dtMs) { frame(dtMs); });
}

SoundPlayer::~SoundPlayer() {
    if (opening_) loop_.cancel(opening_);
    loop_.onFrame().disconnect(frameListener_);
    if (audible_) {
        stopAll();
        chunks_.clear();  // before the device closes: freeing a chunk locks the mixer
        Mix_CloseAudio();
    }
    if (mixerFlags_) Mix_Quit();
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::play(const std::string& name, double offsetMs, double volume, double fadeSec) {
    onPlay_.emit(SoundPlay{name, offsetMs, volume, fadeSec});
    if (!audible_) return;
    Mix_Chunk* whole = chunk(name);
    if (!whole) return;
    volume = unit(volume);
    fadeSec = nonNegative(fadeSec);

    // SDL_mixer cannot start a chunk part-way, so an offset plays a view of the cached chunk
    // that begins on a whole frame of samples.
    auto frames = static_cast<Uint64>(std::llround(nonNegative(offsetMs) * frequency_ / 1000.0));
    Uint64 offset = frames * static_cast<Uint64>(bytesPerFrame_);
    if (offset >= whole->alen) return;  // nothing is left to hear past the end
    ChunkPtr view;
    Mix_Chunk* sound = whole;
    if (offset > 0) {
        view.reset(
            Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - static_cast<Uint32>(offset)));
        if (!view) return;
        sound = view.get();
    }

    // The channel is chosen here, not by the mixer, so its volume is set before it sounds.
    int channel = -1;
    for (int c = 0; c < kChannels; ++c) {
        if (!Mix_Playing(c)) {
            channel = c;
            break;
        }
    }
    if (channel < 0) {
        if (!warnedBusy_) logLine("sound: all channels busy; dropping " + name);
        warnedBusy_ = true;
        return;
    }
    finish(channel);  // an instance that ended since the last frame
    setChannelVolume(channel, volume);
    if (Mix_PlayChannel(channel, sound, 0) < 0) {
        logLine("sound: cannot play " + name + ": " + Mix_GetError());
        return;
    }
    Instance& instance = instances_[channel];
    instance.active = true;
    instance.name = name;
    instance.view = std::move(view);
    instance.startVolume = instance.volume = volume;
    instance.fadeSec = fadeSec;
    instance.elapsedSec = 0;
}

void SoundPlayer::stopAll() {
    if (!audible_) return;
    Mix_HaltChannel(-1);
    for (int c = 0; c < kChannels; ++c) finish(c);
}

std::vector<PlayingSound> SoundPlayer::playing() const {
    std::vector<PlayingSound> out;
    for (int c = 0; c < kChannels; ++c) {
        if (instances_[c].active) out.push_back({instances_[c].name, c, instances_[c].volume});
    }
    return out;
}

Mix_Chunk* SoundPlayer::chunk(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second.get();

    ChunkPtr loaded;
    if (!plainName(name)) {
        logLine("sound: refused asset name \"" + name + "\"");
    } else {
        std::string tried;
        for (const char* ext : {".wav", ".ogg"}) {
            std::string path = assets_ + "/sounds/" + name + ext;
            std::error_code ec;
            if (!std::filesystem::exists(path, ec)) continue;
            loaded.reset(Mix_LoadWAV(path.c_str()));
            if (loaded) break;
            tried += " " + path + ": " + Mix_GetError();
        }
        if (!loaded) {
            logLine("sound: no playable asset " + name + " in " + assets_ + "/sounds" +
                    (tried.empty() ? std::string(" (no .wav or .ogg file)") : tried));
        }
    }
    // A failure is remembered too, so a missing sound is logged once, not on every play.
    return chunks_.emplace(name, std::move(loaded)).first->second.get();
}

void SoundPlayer::frame(double dtMs) {
    for (int c = 0; c < kChannels; ++c) {
        Instance& instance = instances_[c];
        if (!instance.active) continue;
        // Ends are found by asking here, on the loop thread: the mixer's own "finished"
        // callback runs on the audio thread.
        if (!Mix_Playing(c)) {
            finish(c);
            continue;
        }
        if (instance.fadeSec <= 0) continue;
        instance.elapsedSec += dtMs / 1000.0;
        if (instance.elapsedSec >= instance.fadeSec) {
            Mix_HaltChannel(c);
            finish(c);
            continue;
        }
        instance.volume = instance.startVolume * (1.0 - instance.elapsedSec / instance.fadeSec);
        setChannelVolume(c, instance.volume);
    }
}

void SoundPlayer::finish(int channel) {
    instances_[channel] = Instance{};
}

void SoundPlayer::setChannelVolume(int channel, double volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace px
