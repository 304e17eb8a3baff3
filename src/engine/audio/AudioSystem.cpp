/*
 * Plays clips on mixer channels and records in _voices who started each one. Open settles at
 * construction whether a device, real or dummy, is in use; later calls branch on _open and either
 * ask SDL_mixer or work from the recorded start time and length. A caller passes the channel
 * number that Play returned together with its owner pointer, and Owns turns the call away once
 * another owner has the channel. Music takes the same path, with the system itself as the owner of
 * kMusicChannel.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;

// Maps 0..1 to SDL_mixer's 0..MIX_MAX_VOLUME (128), clamping first: 0.5 gives 64, and 1.5 gives
// 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool TryOpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) == 0) {
        return true;
    }
    // Balances the successful init above, so the next attempt starts the subsystem afresh and can
    // pick another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

// _previous takes the old _current before the body replaces it, so the destructor can put it back.
AudioSystem::AudioSystem(bool useDevice) : _voices(kChannels), _previous(_current) {
    _current = this;
    Open(useDevice);
}

AudioSystem::~AudioSystem() {
    if (_open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (_current == this) {
        _current = _previous;
    }
}

AudioSystem& AudioSystem::Current() {
    if (_current == nullptr) {
        throw GameError("No AudioSystem is running");
    }
    return *_current;
}

void AudioSystem::Open(bool useDevice) {
    if (!useDevice) {
        Log::Info("Sound is off; the game runs silent");
        return;
    }
    _open = TryOpenDevice();
    if (!_open) {
        // No usable device (a server, a container): the dummy driver still lets the mixer run.
        std::string error = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _open = TryOpenDevice();
        if (!_open) {
            Log::Warning("No sound device ({}); the game runs silent", error);
            return;
        }
    }
    Mix_AllocateChannels(kChannels);
    // Keeps channel 0 out of the search Mix_PlayChannel(-1, ...) makes, so a sound effect can't
    // land on the music channel.
    Mix_ReserveChannels(1);
    Mix_MasterVolume(MixerVolume(_volume));
}

double AudioSystem::Now() {
    return Time::unscaledTime();
}

void AudioSystem::SetVolume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    if (_open) {
        Mix_MasterVolume(MixerVolume(_volume));
    }
}

void AudioSystem::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop) {
    // Halts the old clip before its reference is dropped. The parameter holds its own reference,
    // so passing the current music restarts it.
    StopMusic();
    _music = std::move(clip);
    _musicLoop = loop;
    if (_music == nullptr) {
        return;
    }
    Voice& voice = _voices[kMusicChannel];
    voice = {this, Now(), _music->length(), _musicVolume, loop};
    if (_open) {
        if (Mix_Chunk* chunk = _music->chunk()) {
            Mix_Volume(kMusicChannel, MixerVolume(_musicVolume));
            Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
        }
    }
}

void AudioSystem::StopMusic() {
    Stop(kMusicChannel, this);
    _music.reset();
}

bool AudioSystem::musicPlaying() const {
    return _music != nullptr && IsPlaying(kMusicChannel, this);
}

void AudioSystem::SetMusicVolume(float value) {
    _musicVolume = std::clamp(value, 0.0f, 1.0f);
    SetVoiceVolume(kMusicChannel, this, _musicVolume);
}

int32_t AudioSystem::Play(AudioClip& clip, bool loop, float volume, const void* owner) {
    int32_t channel = -1;
    if (_open) {
        Mix_Chunk* chunk = clip.chunk();
        if (chunk == nullptr) {
            return -1;
        }
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            return -1;
        }
        Mix_Volume(channel, MixerVolume(volume));
    } else {
        // Without a mixer, the first channel after the music whose recorded sound has ended is
        // taken. A stopped voice has a null owner, which IsPlaying reports as not playing.
        for (int32_t i = kMusicChannel + 1; i < kChannels && channel < 0; ++i) {
            if (!IsPlaying(i, _voices[i].owner)) {
                channel = i;
            }
        }
        if (channel < 0) {
            return -1;
        }
    }
    // Overwriting the record takes the channel from a different former owner, whose later Stop or
    // SetVoiceVolume then does nothing.
    _voices[channel] = {owner, Now(), clip.length(), volume, loop};
    return channel;
}

bool AudioSystem::Owns(int32_t channel, const void* owner) const {
    return channel >= 0 && channel < kChannels && owner != nullptr && _voices[channel].owner == owner;
}

void AudioSystem::Stop(int32_t channel, const void* owner) {
    if (!Owns(channel, owner)) {
        return;
    }
    if (_open) {
        Mix_HaltChannel(channel);
    }
    _voices[channel].owner = nullptr;
}

bool AudioSystem::IsPlaying(int32_t channel, const void* owner) const {
    if (!Owns(channel, owner)) {
        return false;
    }
    if (_open) {
        return Mix_Playing(channel) != 0;
    }
    const Voice& voice = _voices[channel];
    // A 2.5 s clip started at 10.0 plays until Now() reaches 12.5; a looping one plays until it is
    // stopped.
    return voice.loop || Now() - voice.started < voice.length;
}

void AudioSystem::SetVoiceVolume(int32_t channel, const void* owner, float volume) {
    if (!Owns(channel, owner)) {
        return;
    }
    _voices[channel].volume = volume;
    if (_open) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

}  // namespace engine
