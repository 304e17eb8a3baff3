/*
 * Turns a source's settings into voices on the AudioSystem: one main channel and four one-shot
 * slots. Each call to the system about a voice passes an owner address with it, `this` for the
 * main voice and the slot's own address for a one-shot; -1 marks no channel. With no system,
 * nothing sounds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/FieldBinder.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Bind(FieldBinder& binder) {
    binder.Field("_clip", _clip);
    binder.Field("_loop", _loop);
    binder.Field("_volume", _volume);
    binder.Field("_playOnAwake", _playOnAwake);
}

void AudioSource::Start() {
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetVolume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    if (AudioSystem* audio = AudioSystem::TryCurrent()) {
        audio->SetVoiceVolume(_channel, this, _volume);
    }
}

void AudioSource::Play() {
    AudioSystem* audio = AudioSystem::TryCurrent();
    if (audio == nullptr) {
        return;
    }
    // The old voice stops before _playing changes, since that may drop the last hold on its clip.
    // A null clip just leaves silence.
    audio->Stop(_channel, this);
    _channel = -1;
    _playing = _clip;
    if (_clip != nullptr) {
        _channel = audio->Play(*_clip, _loop, _volume, this);
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    AudioSystem* audio = AudioSystem::TryCurrent();
    if (audio == nullptr || clip == nullptr) {
        return;
    }
    // A few one-shots may overlap; the oldest gives way to a new one.
    int32_t slot = _nextOneShot;
    // Slots go round 0, 1, 2, 3, 0, so a fifth one-shot takes the first one's slot even if another
    // has fallen silent.
    _nextOneShot = (_nextOneShot + 1) % 4;
    audio->Stop(_oneShots[slot], &_oneShots[slot]);
    _oneShotClips[slot] = clip;
    _oneShots[slot] = audio->Play(*clip, false, std::clamp(_volume * volumeScale, 0.0f, 1.0f), &_oneShots[slot]);
}

void AudioSource::Stop() {
    AudioSystem* audio = AudioSystem::TryCurrent();
    if (audio != nullptr) {
        audio->Stop(_channel, this);
        for (int32_t& oneShot : _oneShots) {
            audio->Stop(oneShot, &oneShot);
        }
    }
    _channel = -1;
    std::fill(std::begin(_oneShots), std::end(_oneShots), -1);
}

// Covers the main channel only; one-shots don't count.
bool AudioSource::isPlaying() const {
    AudioSystem* audio = AudioSystem::TryCurrent();
    return audio != nullptr && audio->IsPlaying(_channel, this);
}

}  // namespace engine
