#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/DataAsset.h"

namespace clamber {

// The music tracks by id ("1" for the jungle, "2" for the snow and the menu).
class MusicsData : public engine::DataAsset {
public:
    struct AudioTrackData {
        std::shared_ptr<engine::AudioClip> _audioClip;
        std::string _musicID;

        const std::shared_ptr<engine::AudioClip>& AudioClip() const { return _audioClip; }
        const std::string& MusicID() const { return _musicID; }
        void Bind(engine::FieldBinder& binder);
    };

    const std::vector<AudioTrackData>& AudioTracks() const { return _audioTracks; }
    void Bind(engine::FieldBinder& binder) override;

private:
    std::vector<AudioTrackData> _audioTracks;
};

}  // namespace clamber
