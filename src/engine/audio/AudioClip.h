#pragma once

#include <memory>
#include <string>

#include "engine/data/Asset.h"

struct Mix_Chunk;

namespace engine {

// A sound file (WAV, OGG, …) kept as its bytes and decoded for the mixer the first time it plays with a
// device open. Its length is known at load for WAV files (silent runs use it to tell when a sound ends).
class AudioClip : public Asset {
public:
    // Throws GameError naming the file when it can't be read, or (with a device open) decoded.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& file);
    static std::shared_ptr<AudioClip> FromBytes(std::string bytes, std::string name);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Seconds; 0 when unknown.
    float length() const { return _length; }
    const std::string& name() const { return _name; }
    // The decoded sound for the open mixer, or null when it can't be decoded (logged once).
    Mix_Chunk* chunk();
    // Whether the sound is held decoded: sounds of at most kLongestDecodedAtLoad seconds from the start (with a
    // mixer open), longer ones once they are first played.
    bool decoded() const { return _chunk != nullptr; }
    static constexpr float kLongestDecodedAtLoad = 5.0f;

private:
    AudioClip() = default;
    // The bytes decoded for the open mixer, fitted to the sound; null when they can't be.
    Mix_Chunk* Decode() const;
    // Holds `decoded` as the clip's sound for good.
    void Keep(Mix_Chunk* decoded);
    std::string _name;
    std::string _bytes;
    Mix_Chunk* _chunk = nullptr;
    float _length = 0;
    bool _failed = false;
};

}  // namespace engine
