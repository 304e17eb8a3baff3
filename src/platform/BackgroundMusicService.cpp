/*
 * Loads the music scene, takes the audio source from its root and plays tracks through it by id.
 * Enable has to get that source before PlayMusic can start anything, and it starts the menu track
 * itself. The current track is kept as a pointer into the music data, which the shared pointer
 * keeps alive.
 */
#include "platform/BackgroundMusicService.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "scenes/SceneHelper.h"

namespace clamber {

BackgroundMusicService::BackgroundMusicService(engine::ContentSystem& content, engine::AssetReference musicScene,
                                               std::shared_ptr<MusicsData> musicData)
    : _content(content), _musicScene(std::move(musicScene)), _musicData(std::move(musicData)) {
    if (!_musicData) {
        throw engine::GameError("BackgroundMusicService needs its music data");
    }
}

engine::Task<> BackgroundMusicService::Enable() {
    _sceneHandle = co_await _content.LoadSceneAsync(_musicScene.address);
    engine::AudioSource* source = nullptr;
    if (!SceneHelper::TryGetRoot<engine::AudioSource>(*_sceneHandle.scene(), source)) {
        engine::Log::Error("Music scene {} holds no audio source", _musicScene.address);
    }
    _audioSource = source;
    PlayMusic(std::string(kMenuMusic));
}

void BackgroundMusicService::PlayMusic(const std::string& musicId) {
    const MusicsData::AudioTrackData* track = nullptr;
    for (const MusicsData::AudioTrackData& candidate : _musicData->AudioTracks()) {
        // If two tracks share an id, the first one is taken.
        if (candidate.MusicID() == musicId) {
            track = &candidate;
            break;
        }
    }
    if (track == nullptr) {
        engine::Log::Error("Music with id {} not exits", musicId);
        return;
    }
    // Compared by address: asking again for the current track leaves it running instead of
    // starting it over.
    if (track == _currentMusic) {
        return;
    }
    engine::AudioSource* source = _audioSource.get();
    if (source == nullptr) {
        // Before Enable, or without a music player (logged by Enable): nothing to play through.
        return;
    }
    // Set only once there is a source to play through, so a request made before Enable is not
    // taken for the current track and can be repeated later.
    _currentMusic = track;
    source->SetClip(track->AudioClip());
    source->Play();
}

std::string BackgroundMusicService::CurrentMusic() const {
    return _currentMusic != nullptr ? _currentMusic->MusicID() : std::string();
}

}  // namespace clamber
