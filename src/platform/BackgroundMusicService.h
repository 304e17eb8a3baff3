#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/SceneHandle.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetReference.h"
#include "meta/MusicsData.h"
#include "platform/IBackgroundMusicService.h"

namespace engine {
class AudioSource;
class ContentSystem;
}  // namespace engine

namespace clamber {

// Plays the tracks of a MusicsData asset through the music player of a music scene: the AudioSource on the scene's
// root, whose own settings (looping, volume) the scene sets.
class BackgroundMusicService final : public IBackgroundMusicService {
public:
    static constexpr std::string_view kMenuMusic = "2";

    BackgroundMusicService(engine::ContentSystem& content, engine::AssetReference musicScene,
                           std::shared_ptr<MusicsData> musicData);
    BackgroundMusicService(const BackgroundMusicService&) = delete;
    BackgroundMusicService& operator=(const BackgroundMusicService&) = delete;

    // A scene without a music player is logged as an error; then no music plays.
    engine::Task<> Enable() override;
    // An id no track has is logged as an error and changes nothing.
    void PlayMusic(const std::string& musicId) override;

    // The id of the track playing, or empty.
    std::string CurrentMusic() const;
    engine::AudioSource* audioSource() const { return _audioSource.get(); }
    const engine::SceneHandle& sceneHandle() const { return _sceneHandle; }

private:
    engine::ContentSystem& _content;
    engine::AssetReference _musicScene;
    std::shared_ptr<MusicsData> _musicData;
    engine::SceneHandle _sceneHandle;
    engine::Ref<engine::AudioSource> _audioSource;
    const MusicsData::AudioTrackData* _currentMusic = nullptr;
};

}  // namespace clamber
