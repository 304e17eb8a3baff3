#pragma once

#include <memory>

#include "engine/data/AssetReference.h"
#include "scenes/AScriptableInstaller.h"

namespace clamber {

class MusicsData;

// Sound, vibration and the background music (the music scene `_musicScene` playing the tracks of `_musicData`),
// each made here as the one instance of the run.
class SfxInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

private:
    engine::AssetReference _musicScene;
    std::shared_ptr<MusicsData> _musicData;
};

}  // namespace clamber
