#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <sstream>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The length of a WAV file from its header, decoding nothing; 0 for anything else.
float WavLength(const std::string& bytes) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr) {
        return 0;
    }
    SDL_FreeWAV(buffer);
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    return frameBytes > 0 && spec.freq > 0 ? static_cast<float>(length / frameBytes) / static_cast<float>(spec.freq)
                                           : 0.0f;
}

// The mixer converts a sound to the device's format in a buffer sized for the conversion's widest step (as
// floats, before resampling and channels are settled), several times the sound it keeps: give back the rest.
void Fit(Mix_Chunk& chunk) {
    if (chunk.allocated != 0 && chunk.alen > 0) {
        if (auto* fitted = static_cast<Uint8*>(SDL_realloc(chunk.abuf, chunk.alen))) {
            chunk.abuf = fitted;
        }
    }
}

bool MixerOpen() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw GameError(file + ": can't open the sound");
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    return FromBytes(bytes.str(), file);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes, std::string name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_bytes = std::move(bytes);
    clip->_length = WavLength(clip->_bytes);
    if (MixerOpen()) {
        // Decoded now to refuse a broken file at once; a long one (music) is decoded again when first played,
        // so that tracks that aren't playing don't hold megabytes each.
        Mix_Chunk* decoded = clip->Decode();
        if (decoded == nullptr) {
            throw GameError(clip->_name + ": can't decode the sound: " + Mix_GetError());
        }
        if (clip->_length > kLongestDecodedAtLoad) {
            Mix_FreeChunk(decoded);
        } else {
            clip->Keep(decoded);
        }
    }
    return clip;
}

AudioClip::~AudioClip() {
    if (_chunk != nullptr) {
        Mix_FreeChunk(_chunk);
    }
}

Mix_Chunk* AudioClip::chunk() {
    if (_chunk == nullptr && !_failed && MixerOpen()) {
        if (Mix_Chunk* decoded = Decode()) {
            Keep(decoded);
        } else {
            _failed = true;
            Log::Error("{}: can't decode the sound: {}", _name, Mix_GetError());
        }
    }
    return _chunk;
}

Mix_Chunk* AudioClip::Decode() const {
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    Mix_Chunk* decoded = Mix_LoadWAV_RW(rw, 1);
    if (decoded != nullptr) {
        Fit(*decoded);
    }
    return decoded;
}

void AudioClip::Keep(Mix_Chunk* decoded) {
    _chunk = decoded;
    // Decoded for good: the file's bytes aren't needed again.
    std::string().swap(_bytes);
}

}  // namespace engine
