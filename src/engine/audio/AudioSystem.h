#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class AudioClip;

// The sound device and the mixer's channels: one reserved for music, the others shared by AudioSources, and a
// global volume over everything. Without a sound device the game runs silent: that is logged once, and
// sounds still "play" for their length, so the game behaves the same with and without sound.
class AudioSystem final : public EngineSystem {
public:
    static constexpr int32_t kChannels = 32;
    static constexpr int32_t kMusicChannel = 0;

    // `useDevice` false runs silent from the start (headless tools that must not make a sound).
    explicit AudioSystem(bool useDevice = true);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The newest living one, or null.
    // Current() throws GameError when no audio system exists; TryCurrent() is nullptr then.
    static AudioSystem& Current();
    static AudioSystem* TryCurrent() { return _current; }

    bool silent() const { return !_open; }
    // 0…1 over every sound.
    float volume() const { return _volume; }
    void SetVolume(float value);

    // Replaces whatever music plays.
    void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop = true);
    void StopMusic();
    bool musicPlaying() const;
    const std::shared_ptr<AudioClip>& music() const { return _music; }
    float musicVolume() const { return _musicVolume; }
    void SetMusicVolume(float value);

    // A voice: a clip playing for `owner`. Returns its channel, or -1 when every channel is busy.
    int32_t Play(AudioClip& clip, bool loop, float volume, const void* owner);
    void Stop(int32_t channel, const void* owner);
    bool IsPlaying(int32_t channel, const void* owner) const;
    void SetVoiceVolume(int32_t channel, const void* owner, float volume);

    // The playing time of silent voices: seconds of real time since the engine started.
    static double Now();

private:
    struct Voice {
        const void* owner = nullptr;
        double started = 0;
        float length = 0;
        float volume = 1;
        bool loop = false;
    };
    void Open(bool useDevice);
    bool Owns(int32_t channel, const void* owner) const;

    bool _open = false;
    float _volume = 1;
    float _musicVolume = 1;
    std::shared_ptr<AudioClip> _music;
    bool _musicLoop = false;
    std::vector<Voice> _voices;
    AudioSystem* _previous = nullptr;
    static inline AudioSystem* _current = nullptr;
};

}  // namespace engine
