#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays a clip through the AudioSystem: once or looping, at its own volume (0…1, under the global volume).
// Disabling or destroying it stops its sound. Without an AudioSystem it stays quiet and reports nothing
// playing.
class AudioSource : public Component {
public:
    ~AudioSource() override;
    void Bind(FieldBinder& binder) override;
    void Start() override;
    void OnDisable() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    bool loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    float volume() const { return _volume; }
    void SetVolume(float value);

    // Starts the clip from its beginning (stopping what this source played).
    void Play();
    // Plays `clip` over whatever plays, once; Stop() ends it too.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;

private:
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    bool _playOnAwake = false;
    int32_t _channel = -1;
    std::shared_ptr<AudioClip> _playing;  // kept while it sounds
    int32_t _oneShots[4] = {-1, -1, -1, -1};
    std::shared_ptr<AudioClip> _oneShotClips[4];
    int32_t _nextOneShot = 0;
};

}  // namespace engine
